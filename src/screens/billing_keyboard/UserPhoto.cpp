/*
 * Finds the user's own image by capitalized name in the data folder's Images folder, falls back to
 * the shared no-photo image, and returns an empty path when neither file is found.
 */
#include "screens/billing_keyboard/UserPhoto.h"

#include "data/TextHelpers.h"
#include "print/DataFolderFiles.h"

namespace vantorel {

QString FindUserPhoto(const QString& dataFolder, const QString& userName) {
    // A blank name skips the own-photo lookup and goes straight to the fallback.
    if (!userName.trimmed().isEmpty()) {
        const QString own =
            FindInDataFolder(dataFolder, QStringLiteral("Images/") + CapitalizeName(userName.trimmed()) +
                                             QStringLiteral(".JPG"));
        if (!own.isEmpty())
            return own;
    }
    return FindInDataFolder(dataFolder, QStringLiteral("Images/No_Photo.JPG"));
}

} // namespace vantorel

/*
 * A dialog for naming a new main group. The user types a name or clicks one of the suggestions
 * that MainGroupSuggestions derives from the groups in use. OK and Return pass the text to
 * CheckNewMainGroup together with the groups in use and the touch mode. Only a name that this
 * check returns is stored in m_chosen and closes the dialog with accept, and ask returns it, or
 * nothing when the dialog is not accepted.
 */
#include "screens/menu/TMGroup.h"

#include "data/Prompter.h"
#include "menu/MenuGroups.h"
#include "screens/settings/SettingsControls.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vantorel {

namespace {

// Shown only when no group is in use, laid over the in-use list.
const QString Welcome = QStringLiteral(
    "Welcome! Main Groups are the top level of your menu: at most 9 Main Groups must cover all Menu Items "
    "(e.g. Food, Drinks, Beer, Wine).");

QListWidget* makeList(const QString& name, QWidget* parent, const QRect& at) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(FullScreenForm::designFont(14));
    list->setGeometry(at);
    return list;
}

} // namespace

// The edit field is capped at MainGroupLength characters. An empty suggestion list or in-use list
// shows a single "None" entry, which suggestionClicked ignores.
TMGroup::TMGroup(Prompter& prompter, const QStringList& inUse, bool touchMode, QWidget* parent)
    : ScaledDialog(parent, QSize(460, 340)), m_prompter(prompter), m_inUse(inUse), m_touchMode(touchMode) {
    setObjectName(QStringLiteral("TMGroup"));
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("New Main Group"), c, QRect(16, 10, 300, 26), 17, true);
    m_edit = MakeTextField(QStringLiteral("GroupEdit"), c, QRect(16, 44, 200, 30), MainGroupLength);
    MakeLabel(QStringLiteral("Suggestions"), c, QRect(16, 84, 200, 22), 14, true);
    m_suggestions = makeList(QStringLiteral("SuggestionList"), c, QRect(16, 108, 200, 170));
    MakeLabel(QStringLiteral("Main Groups in use"), c, QRect(240, 84, 200, 22), 14, true);
    m_inUseList = makeList(QStringLiteral("InUseList"), c, QRect(240, 108, 200, 170));
    const QStringList suggestions = MainGroupSuggestions(inUse);
    m_suggestions->addItems(suggestions.isEmpty() ? QStringList{QStringLiteral("None")} : suggestions);
    m_inUseList->addItems(inUse.isEmpty() ? QStringList{QStringLiteral("None")} : inUse);
    if (inUse.isEmpty()) {
        // Uses the same rectangle as the in-use list, and its filled background hides the "None"
        // entry beneath it.
        auto* welcome = MakeLabel(Welcome, c, QRect(240, 108, 200, 170), 14);
        welcome->setObjectName(QStringLiteral("WelcomeLab"));
        welcome->setWordWrap(true);
        welcome->setAutoFillBackground(true);
    }
    auto* ok = MakeButton(QStringLiteral("OK"), QStringLiteral("OkBut"), c, QRect(240, 290, 96, 36));
    auto* cancel =
        MakeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBut"), c, QRect(344, 290, 96, 36));
    connect(ok, &QPushButton::clicked, this, &TMGroup::okClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::returnPressed, this, &TMGroup::okClick);
    // Acts only when the whole text is one lowercase character: typing "f" into an empty field
    // gives "F", and later characters are left alone. textEdited fires only on user edits, so this
    // setText does not re-enter.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() == 1 && text.at(0).isLower())
            m_edit->setText(text.toUpper());
    });
    connect(m_suggestions, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { suggestionClicked(item->text()); });
}

// "Merchandize" and "Pouring" show an explanation and clear the field instead of filling it. Any
// other suggestion is copied into the field.
void TMGroup::suggestionClicked(const QString& text) {
    if (text == QLatin1String("None"))
        return;
    if (text == QLatin1String("Merchandize")) {
        m_prompter.showMessage(
            QStringLiteral("Merchandize (T-shirts, caps, souvenirs) is sold like any Menu Item: "
                           "give it a Main Group of its own name, e.g. Shop."),
            QStringLiteral("  Merchandize"), Prompter::Icon::Information);
        m_edit->clear();
        return;
    }
    if (text == QLatin1String("Pouring")) {
        m_prompter.showMessage(
            QStringLiteral("House pouring (house wine, house spirits) belongs under the Main "
                           "Group of its drink, e.g. Wine or Liquor."),
            QStringLiteral("  House Pouring"), Prompter::Icon::Information);
        m_edit->clear();
        return;
    }
    m_edit->setText(text);
}

// A rejected name keeps the dialog open with focus in the field. Text made only of spaces is
// cleared first.
void TMGroup::okClick() {
    const auto name = CheckNewMainGroup(m_edit->text(), m_inUse, m_touchMode, m_prompter);
    if (!name) {
        if (m_edit->text().trimmed().isEmpty())
            m_edit->clear();
        m_edit->setFocus();
        return;
    }
    m_chosen = name;
    accept();
}

// m_chosen is set just before accept, so an accepted dialog always has a name to return.
std::optional<QString> TMGroup::ask(Prompter& prompter, const QStringList& inUse, bool touchMode,
                                    QWidget* parent) {
    TMGroup dialog(prompter, inUse, touchMode, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace vantorel

/*
 * Turns a price-list file into raw name and price rows. ReadImportRows checks the suffix,
 * readability and size, then hands the file to the reader for its kind. Text and CSV bytes are
 * decoded by DecodeAnsi and split into lines. An .xlsx is unpacked with QuaZip and its active
 * worksheet parsed with QXmlStreamReader. An .xls is checked, and its active tab found, by the
 * local compound-file reader before FreeXL reads the cells. Spreadsheet cells go through
 * SheetCells, which keeps columns A and B and drops rows after the last named one. Every problem
 * comes back as a refusal message instead of rows.
 */
#include "menu/ImportReaders.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QXmlStreamReader>
#include <QtEndian>
#include <algorithm>
#include <freexl.h>
#include <map>
#include <quazip.h>
#include <quazipfile.h>

namespace vantorel {

namespace {

// The spreadsheet application's sheets never went below this row: nothing past it is read.
constexpr int MaxSheetRows = 65536;
// A worksheet part this large unpacked is no price list (and a zip bomb stops here).
constexpr qint64 MaxXmlPartBytes = 64 * 1024 * 1024;

const QString ImportCaption = QStringLiteral("   Import of Menu Items");
const QString TextCaption = QStringLiteral("   Text file");

// Shown when a line does not start with an ASCII letter or digit. Text in another encoding often
// starts that way, for example UTF-8 with a byte-order mark, whose first bytes decode to non-ASCII
// characters.
MenuMessage notAnsi() {
    return {
        QStringLiteral("Not a valid ANSI text file.\n\nTry the following:\rLoad the file in NotePad and save "
                       "it again with [Save As]\rand set [Encoding] to ANSI.  "),
        TextCaption};
}

MenuMessage unreadableWorkbook(const QString& path) {
    return {QStringLiteral("The file %1 cannot be read as an Excel workbook.  \r\rIt may be damaged, or not "
                           "a workbook at all.  ")
                .arg(QFileInfo(path).fileName()),
            ImportCaption};
}

MenuMessage passwordProtected(const QString& path) {
    return {QStringLiteral("The workbook %1 is protected by a password.  \r\rSave it again without a "
                           "password and try once more.  ")
                .arg(QFileInfo(path).fileName()),
            ImportCaption};
}

// A read with no rows and only the refusal set.
RawImportRead refused(const MenuMessage& message) {
    RawImportRead r;
    r.refusal = message;
    return r;
}

bool startsWithLetterOrDigit(const QString& line) {
    // at(0) needs a non-empty string, and both callers skip empty lines or names first. Only ASCII
    // letters and digits count, so a name starting with "é" or a blank is refused.
    const QChar c = line.at(0).toUpper();
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QStringList textLines(const QByteArray& bytes) {
    // Splits on LF and drops one trailing CR, so CRLF and LF files give the same lines. A file
    // that uses a lone CR as line end stays one line.
    QStringList lines = DecodeAnsi(bytes).split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return lines;
}

// A number cell as the sheet would show it in general format: no float noise, no trailing zeros.
QString numberText(double value) {
    // Ten decimals round away binary noise. 2.1 prints as "2.1000000000" and is trimmed to "2.1",
    // and 3.0 ends as "3". A tiny negative value that rounds to "-0.0000000000" becomes "-0" and
    // is then given as "0".
    QString t = QString::number(value, 'f', 10);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// An encrypted Office file is a compound file holding "EncryptedPackage" instead of a zip.
bool isCompoundFile(const QByteArray& head) {
    return head.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"));
}
bool holdsEncryptedPackage(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray name =
        QByteArray::fromHex("45006e0063007200790070007400650064005000610063006b00610067006500");
    // A match anywhere in the read bytes counts; the directory is not parsed for this test.
    return f.read(MaxImportFileBytes).contains(name);
}

// Rows collected by column: only A and B are kept.
struct SheetCells {
    std::map<int, RawImportRow> rows;
    void put(int row, int column, const QString& text) {
        // Columns are zero-based (0 is A, 1 is B), and anything past B is ignored. Rows outside 1
        // to MaxSheetRows and empty texts are dropped, so a row exists in the map only once it has
        // a non-empty cell.
        if (row < 1 || row > MaxSheetRows || column > 1 || text.isEmpty())
            return;
        // The map keeps rows sorted by number and joins the A and B cells of one row, whichever
        // arrives first.
        RawImportRow& r = rows[row];
        (column == 0 ? r.name : r.price) = text;
    }
    // Rows 1 to the last with a name, in order; rows without a name are skipped by the caller's rules.
    std::vector<RawImportRow> ordered() const {
        // For example, names in rows 2 and 5 and a lone price in row 9 give rows 2 and 5 only. Row
        // 9 lies past the last name, and rows with no cells never enter the map.
        int last = 0;
        for (const auto& [row, cells] : rows) {
            if (!cells.name.trimmed().isEmpty())
                last = row;
        }
        std::vector<RawImportRow> out;
        for (const auto& [row, cells] : rows) {
            if (row <= last)
                out.push_back(cells);
        }
        return out;
    }
};

// ---- .xlsx ----

class XlsxPackage {
public:
    explicit XlsxPackage(const QString& path) : m_zip(path) {}
    bool open() { return m_zip.open(QuaZip::mdUnzip); }
    // Part names are matched without regard to case.
    bool has(const QString& part) { return m_zip.setCurrentFile(part, QuaZip::csInsensitive); }
    // The part's bytes; empty when missing. Throws nothing: a part too large or encrypted reads as a failure.
    std::optional<QByteArray> read(const QString& part, bool* encrypted = nullptr) {
        if (!m_zip.setCurrentFile(part, QuaZip::csInsensitive))
            return std::nullopt;
        QuaZipFileInfo64 info;
        if (!m_zip.getCurrentFileInfo(&info))
            return std::nullopt;
        // Bit 0 of the zip entry's general-purpose flags marks an encrypted entry. It is reported
        // to the caller so that a password message can be shown.
        if (info.flags & 1) {
            if (encrypted)
                *encrypted = true;
            return std::nullopt;
        }
        // The declared size is checked first, and the read asks for one byte past the limit. So
        // even an entry whose header understates its size cannot be unpacked beyond the limit.
        if (info.uncompressedSize > static_cast<quint64>(MaxXmlPartBytes))
            return std::nullopt;
        QuaZipFile file(&m_zip);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.read(MaxXmlPartBytes + 1);
        // A read error of the zip layer also discards the part.
        if (bytes.size() > MaxXmlPartBytes || file.getZipError() != UNZ_OK)
            return std::nullopt;
        return bytes;
    }

private:
    QuaZip m_zip;
};

QString attribute(const QXmlStreamReader& xml, QStringView localName) {
    for (const QXmlStreamAttribute& a : xml.attributes()) {
        // Only the local name is compared, so the sheet's prefixed "r:id" matches the name "id".
        if (a.name() == localName)
            return a.value().toString();
    }
    return {};
}

// The worksheet part the workbook opens on: its active tab, found through the relationships.
QString activeSheetPart(XlsxPackage& zip) {
    // Any missing part or empty sheet list falls back to this part name.
    const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
    const auto workbook = zip.read(QStringLiteral("xl/workbook.xml"));
    const auto rels = zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !rels)
        return fallback;
    int activeTab = 0;
    QStringList sheetIds;
    QXmlStreamReader wb(*workbook);
    while (!wb.atEnd()) {
        wb.readNext();
        if (!wb.isStartElement())
            continue;
        if (wb.name() == QLatin1String("workbookView")) {
            bool ok = false;
            // The tab is zero-based. A workbook without a workbookView, or with a bad value, stays
            // on tab 0.
            const int tab = attribute(wb, u"activeTab").toInt(&ok);
            if (ok && tab >= 0)
                activeTab = tab;
        } else if (wb.name() == QLatin1String("sheet")) {
            sheetIds << attribute(wb, u"id");
        }
    }
    if (sheetIds.isEmpty())
        return fallback;
    // An activeTab past the last sheet falls back to the first sheet.
    const QString id = sheetIds.value(activeTab < sheetIds.size() ? activeTab : 0);
    QXmlStreamReader rx(*rels);
    while (!rx.atEnd()) {
        rx.readNext();
        if (rx.isStartElement() && rx.name() == QLatin1String("Relationship") && attribute(rx, u"Id") == id) {
            QString target = attribute(rx, u"Target");
            // A leading "/" marks a path from the package root. Otherwise targets are relative to
            // "xl/", and any "../" steps out to the root. For example, "worksheets/sheet2.xml"
            // gives "xl/worksheets/sheet2.xml", and "../xl/worksheets/sheet2.xml" gives the same.
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            QString base = QStringLiteral("xl/");
            while (target.startsWith(QLatin1String("../"))) {
                target = target.mid(3);
                base.clear();
            }
            return base + target;
        }
    }
    return fallback;
}

// The visible text of a string item (<si> or <is>): its <t> runs, phonetic hints left out.
QString stringItem(QXmlStreamReader& xml) {
    // Remembers the element that opened the item, so the loop stops at its own end tag for both
    // <si> and <is>.
    const QString end = xml.name().toString();
    QString text;
    // A depth counter keeps <t> runs inside phonetic hints out of the text. readElementText
    // consumes each <t> up to its end tag, so that tag never reaches the loop.
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

QStringList sharedStrings(XlsxPackage& zip, bool* ok) {
    QStringList strings;
    *ok = true;
    // A workbook without shared strings is fine, since its cells then hold numbers or inline text.
    // Only a part that is present but cannot be read fails.
    if (!zip.has(QStringLiteral("xl/sharedStrings.xml")))
        return strings;
    const auto bytes = zip.read(QStringLiteral("xl/sharedStrings.xml"));
    if (!bytes) {
        *ok = false;
        return strings;
    }
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings << stringItem(xml);
    }
    *ok = !xml.hasError();
    return strings;
}

// "B12" -> column 1 (zero based), row 12; -1 where the reference says nothing.
void cellPosition(const QString& ref, int* column, int* row) {
    int c = 0;
    int i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        // Letters form a base-26 number with A as 1: "AB" gives 1*26+2 = 28, which is column 27
        // zero-based. The cap at 20000 stops overflow on long letter runs. The column then lies
        // past B and is dropped, and the row fails to parse.
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > 20000)
            break;
        ++i;
    }
    *column = i > 0 ? c - 1 : -1;
    bool ok = false;
    // "B12" leaves "12" for row 12. A reference without digits gives -1, and the caller falls back
    // to the row element's number.
    const int r = ref.mid(i).toInt(&ok);
    *row = ok ? r : -1;
}

// ---- .xls: which tab the workbook opens on ----

// The workbook stream of a compound file, read on its own: the sheet reader does not tell the active tab.
// Every length and chain is checked against the file, so a damaged file yields nothing, never a loop.
class CompoundFile {
public:
    explicit CompoundFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // The directory, when the header, the allocation table and every entry's name length hold together.
    std::optional<QByteArray> directory() {
        // 512 bytes is the smallest data that holds the whole header; shorter data, or data
        // without the signature, is refused.
        if (m_bytes.size() < 512 || !isCompoundFile(m_bytes))
            return std::nullopt;
        // The header value is an exponent: 9 gives 512-byte sectors and 12 gives 4096. Any other
        // value is refused.
        const int shift = u16(30);
        if (shift != 9 && shift != 12)
            return std::nullopt;
        m_sector = 1 << shift;
        if (!readFat())
            return std::nullopt;
        // The directory chain starts at the sector the header names and is followed through the
        // FAT.
        auto dir = chain(u32(48), m_fat, m_sector, [this](quint32 s) { return sectorAt(s); });
        if (!dir)
            return std::nullopt;
        // Directory entries are 128 bytes each. A name length that is odd, or longer than the
        // 64-byte name field, marks the directory as damaged.
        for (qsizetype at = 0; at + 128 <= dir->size(); at += 128) {
            const int nameBytes = qFromLittleEndian<quint16>(dir->constData() + at + 64);
            if (nameBytes > 64 || nameBytes % 2 != 0)
                return std::nullopt;
        }
        return dir;
    }

    std::optional<QByteArray> stream(const QStringList& names) {
        const auto dir = directory();
        if (!dir)
            return std::nullopt;
        // Streams below this header value live in the mini stream; larger ones live in regular
        // sectors.
        const quint32 cutoff = u32(56);
        std::optional<QByteArray> ministream;
        for (qsizetype at = 0; at + 128 <= dir->size(); at += 128) {
            const char* e = dir->constData() + at;
            const int nameBytes = qFromLittleEndian<quint16>(e + 64);
            // The length counts a terminating null, hence nameBytes / 2 - 1. For example,
            // "Workbook" is stored as 18 bytes, 9 units, of which 8 are characters.
            if (nameBytes < 2 || nameBytes > 64)
                continue;
            const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(e), nameBytes / 2 - 1);
            const auto type = static_cast<quint8>(e[66]);
            const quint32 start = qFromLittleEndian<quint32>(e + 116);
            const quint32 size = qFromLittleEndian<quint32>(e + 120);
            // The first entry, of type 5, holds the chain of the mini stream. It is read once here
            // and used by any small stream found later.
            if (type == 5 && at == 0) {
                ministream = chain(start, m_fat, m_sector, [this](quint32 s) { return sectorAt(s); });
                continue;
            }
            // Only stream entries (type 2) with one of the wanted names are read, case ignored,
            // and the first match is returned.
            if (type != 2 || !names.contains(name, Qt::CaseInsensitive))
                continue;
            if (size >= cutoff) {
                auto data = chain(start, m_fat, m_sector, [this](quint32 s) { return sectorAt(s); });
                // A chain is made of whole sectors, so it is cut to the declared size. A chain
                // shorter than that size means damage.
                if (!data || data->size() < size)
                    return std::nullopt;
                return data->left(size);
            }
            // A small stream lives in 64-byte pieces of the root's mini stream.
            if (!ministream)
                return std::nullopt;
            const auto minifat = chain(u32(60), m_fat, m_sector, [this](quint32 s) { return sectorAt(s); });
            if (!minifat)
                return std::nullopt;
            // Each mini FAT entry is a 4-byte little-endian number of the next mini sector.
            std::vector<quint32> mfat(static_cast<size_t>(minifat->size() / 4));
            for (size_t i = 0; i < mfat.size(); ++i)
                mfat[i] = qFromLittleEndian<quint32>(minifat->constData() + 4 * i);
            const QByteArray mini = *ministream;
            auto data = chain(start, mfat, 64, [&mini](quint32 s) -> std::optional<QByteArray> {
                // Mini sector s covers bytes s*64 to s*64+63 of the mini stream. A sector that
                // reaches past its end stops the read.
                if ((qint64(s) + 1) * 64 > mini.size())
                    return std::nullopt;
                return mini.mid(qsizetype(s) * 64, 64);
            });
            if (!data || data->size() < size)
                return std::nullopt;
            return data->left(size);
        }
        return std::nullopt;
    }

private:
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(m_bytes.constData() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(m_bytes.constData() + at); }
    qint64 sectorCount() const { return m_bytes.size() / m_sector; }
    std::optional<QByteArray> sectorAt(quint32 s) const {
        // The header takes the place of one sector, so sector s starts at (s+1) times the sector
        // size: sector 3 of a 512-byte file starts at 2048.
        const qint64 offset = (qint64(s) + 1) * m_sector;
        if (offset + m_sector > m_bytes.size())
            return std::nullopt;
        return m_bytes.mid(offset, m_sector);
    }

    bool readFat() {
        const quint32 fatSectors = u32(44);
        // A FAT of 0 sectors, or of more sectors than the file holds, is taken as damage.
        if (fatSectors == 0 || fatSectors > sectorCount())
            return false;
        std::vector<quint32> ids;
        // The header lists the first 109 FAT sectors itself; any further ones come from the DIFAT
        // chain.
        for (int i = 0; i < 109 && ids.size() < fatSectors; ++i)
            ids.push_back(u32(76 + 4 * i));
        quint32 difat = u32(68);
        // guard caps the walk at the file's sector count, so a DIFAT chain that loops ends in
        // failure.
        for (qint64 guard = 0; ids.size() < fatSectors && difat < 0xFFFFFFFA; ++guard) {
            if (guard > sectorCount())
                return false;
            const auto s = sectorAt(difat);
            if (!s)
                return false;
            // The last 4 bytes of each DIFAT sector name the next one. So a 512-byte sector holds
            // 127 FAT sector numbers.
            const int perSector = m_sector / 4 - 1;
            for (int i = 0; i < perSector && ids.size() < fatSectors; ++i)
                ids.push_back(qFromLittleEndian<quint32>(s->constData() + 4 * i));
            difat = qFromLittleEndian<quint32>(s->constData() + 4 * perSector);
        }
        if (ids.size() < fatSectors)
            return false;
        for (quint32 id : ids) {
            const auto s = sectorAt(id);
            if (!s)
                return false;
            for (int i = 0; i < m_sector / 4; ++i)
                m_fat.push_back(qFromLittleEndian<quint32>(s->constData() + 4 * i));
        }
        return true;
    }

    template <typename Read>
    std::optional<QByteArray> chain(quint32 start, const std::vector<quint32>& fat, int unit,
                                    Read read) const {
        QByteArray out;
        quint32 s = start;
        // Capping the steps at the table size turns a cyclic chain into a failure instead of an
        // endless loop. The output is also capped at MaxImportFileBytes.
        for (size_t steps = 0; s < 0xFFFFFFFA; ++steps) {
            if (steps > fat.size() || s >= fat.size() || qint64(out.size()) + unit > MaxImportFileBytes)
                return std::nullopt;
            const auto piece = read(s);
            if (!piece)
                return std::nullopt;
            out += *piece;
            // fat[s] is read only after s < fat.size() has been checked at the top of the loop.
            s = fat[s];
        }
        return out;
    }

    QByteArray m_bytes;
    int m_sector = 512;
    std::vector<quint32> m_fat;
};

// The tab the workbook opens on (the WINDOW1 record of the workbook globals), 0 when it cannot be told.
int XlsActiveTab(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const auto stream =
        CompoundFile(f.read(MaxImportFileBytes)).stream({QStringLiteral("Workbook"), QStringLiteral("Book")});
    if (!stream)
        return 0;
    // Each record is a 2-byte type and a 2-byte length followed by its body. A record that runs
    // past the end of the stream stops the scan.
    for (qsizetype at = 0; at + 4 <= stream->size();) {
        const quint16 type = qFromLittleEndian<quint16>(stream->constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(stream->constData() + at + 2);
        if (at + 4 + length > stream->size() || type == 0x000A)
            break;
        // The tab number is read 10 bytes into the record body. A shorter record of this type is
        // passed over.
        if (type == 0x003D && length >= 12)
            return qFromLittleEndian<quint16>(stream->constData() + at + 4 + 10);
        at += 4 + length;
    }
    return 0;
}

} // namespace

ImportFileKind ImportKindOf(const QString& path) {
    // The suffix alone decides the kind; ReadXlsxRows looks at the bytes itself.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return ImportFileKind::Text;
    if (suffix == QLatin1String("csv"))
        return ImportFileKind::Csv;
    if (suffix == QLatin1String("xls"))
        return ImportFileKind::Xls;
    if (suffix == QLatin1String("xlsx"))
        return ImportFileKind::Xlsx;
    return ImportFileKind::Unknown;
}

QString DecodeAnsi(const QByteArray& bytes) {
    // 0x80 to 0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined.
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // Every byte gives exactly one character, so the string is sized up front and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char16_t u = b;
        // Bytes below 0x80 or above 0x9F keep their value as the code point, and so do the bytes
        // whose table entry is 0.
        if (b >= 0x80 && b <= 0x9F && high[b - 0x80] != 0)
            u = high[b - 0x80];
        *out++ = QChar(u);
    }
    return text;
}

RawImportRead ReadTextRows(const QByteArray& bytes) {
    RawImportRead read;
    // A line is split at its first run of three blanks, and the price is the trimmed rest: "Soup
    // 4.50" gives "Soup" and "4.50".
    const QString gap = QStringLiteral("   ");
    for (const QString& line : textLines(bytes)) {
        if (line.isEmpty())
            continue;
        // Empty lines are skipped, but a line of only blanks is refused here.
        if (!startsWithLetterOrDigit(line))
            return refused(notAnsi());
        const qsizetype at = line.indexOf(gap);
        if (at < 0)
            return refused(
                {QStringLiteral("There must be at least 3 free spaces between the Menu Item and the "
                                "price!  "),
                 TextCaption});
        read.rows.push_back({line.left(at), line.mid(at).trimmed()});
    }
    return read;
}

RawImportRead ReadCsvRows(const QByteArray& bytes) {
    RawImportRead read;
    QChar separator;
    for (const QString& line : textLines(bytes)) {
        if (line.trimmed().isEmpty())
            continue;
        // The separator is chosen once, from the first non-blank line: any ";" there selects ";",
        // otherwise ",". So "Tea;1,20" keeps its decimal comma.
        if (separator.isNull())
            separator = line.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
        QStringList fields;
        QString field;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted) {
                // Inside quotes, a doubled quote is one literal quote: "Fish ""n"" Chips" gives
                // Fish "n" Chips.
                if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else if (c == QLatin1Char('"')) {
                    quoted = false;
                } else {
                    field += c;
                }
            } else if (c == QLatin1Char('"') && field.isEmpty()) {
                quoted = true;
            } else if (c == separator) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        // The last field has no separator after it, so it is added after the loop. A line without
        // separators gives a single field and is refused below.
        fields << field;
        const QString name = fields.value(0);
        if (name.trimmed().isEmpty())
            continue; // an empty row of the sheet it was saved from
        if (!startsWithLetterOrDigit(name))
            return refused(notAnsi());
        if (fields.size() < 2)
            return refused({QStringLiteral("Each line must hold the Menu Item and its price, separated by "
                                           "\";\" or \",\".  "),
                            TextCaption});
        read.rows.push_back({name, fields.value(1).trimmed()});
    }
    return read;
}

RawImportRead ReadXlsxRows(const QString& path) {
    QFile probe(path);
    // An .xlsx that starts with the compound-file signature is not a zip. The search for the
    // encrypted package decides which message is shown.
    if (probe.open(QIODevice::ReadOnly) && isCompoundFile(probe.read(8))) {
        probe.close();
        return refused(holdsEncryptedPackage(path) ? passwordProtected(path) : unreadableWorkbook(path));
    }
    XlsxPackage zip(path);
    if (!zip.open())
        return refused(unreadableWorkbook(path));
    bool stringsOk = false;
    const QStringList strings = sharedStrings(zip, &stringsOk);
    if (!stringsOk)
        return refused(unreadableWorkbook(path));
    bool encrypted = false;
    const auto sheet = zip.read(activeSheetPart(zip), &encrypted);
    if (!sheet)
        return refused(encrypted ? passwordProtected(path) : unreadableWorkbook(path));

    SheetCells cells;
    QXmlStreamReader xml(*sheet);
    int row = 0;
    // The row and column counters carry on from the last position, for elements without an r
    // attribute. A row without r after row 4 is row 5. Resetting column to -1 makes the first such
    // cell column A.
    int column = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = attribute(xml, u"r").toInt(&ok);
            row = ok ? r : row + 1;
            column = -1;
            if (row > MaxSheetRows)
                break;
        } else if (xml.name() == QLatin1String("c")) {
            int c = -1;
            int r = -1;
            cellPosition(attribute(xml, u"r"), &c, &r);
            column = c >= 0 ? c : column + 1;
            const QString type = attribute(xml, u"t");
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("is")) {
                    text = stringItem(xml);
                } else if (xml.name() == QLatin1String("v")) {
                    const QString v = xml.readElementText();
                    // A shared-string index that is bad or out of range gives empty text through
                    // value().
                    if (type == QLatin1String("s")) {
                        bool ok = false;
                        const int index = v.toInt(&ok);
                        text = ok ? strings.value(index) : QString();
                    } else if (type == QLatin1String("b")) {
                        // As the sheet shows it: never a price of 1.
                        text = v.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE")
                                                                 : QStringLiteral("FALSE");
                    } else if (type.isEmpty() || type == QLatin1String("n")) {
                        bool ok = false;
                        const double d = v.toDouble(&ok);
                        // A number is written as numberText shows it; a value that does not parse
                        // is kept as written.
                        text = ok ? numberText(d) : v;
                    } else {
                        text = v;
                    }
                }
            }
            // The cell's own reference wins over the row counter.
            cells.put(r > 0 ? r : row, column, text);
        }
    }
    // Malformed XML refuses the whole file, even after good cells.
    if (xml.hasError())
        return refused(unreadableWorkbook(path));
    RawImportRead read;
    read.rows = cells.ordered();
    return read;
}

RawImportRead ReadXlsRows(const QString& path) {
    {
        // The sheet reader trusts the file's directory; a damaged one is turned away before it looks.
        QFile f(path);
        // The header, FAT and directory entries are checked here. When they do not hold together,
        // the password test decides which message is shown.
        if (!f.open(QIODevice::ReadOnly) || !CompoundFile(f.read(MaxImportFileBytes)).directory())
            return refused(holdsEncryptedPackage(path) ? passwordProtected(path) : unreadableWorkbook(path));
    }
    const void* handle = nullptr;
    const QByteArray local = QFile::encodeName(path);
    // The handle may be set even when opening fails, so it is closed here. After a successful
    // open, the scope guard closes it on every return.
    if (freexl_open(local.constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return refused(holdsEncryptedPackage(path) ? passwordProtected(path) : unreadableWorkbook(path));
    }
    const auto close = qScopeGuard([handle] { freexl_close(handle); });
    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        return refused(passwordProtected(path));
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return refused(unreadableWorkbook(path));
    const int tab = XlsActiveTab(path);
    // A tab that is negative or beyond the sheet count falls back to sheet 0.
    const auto sheet =
        static_cast<unsigned short>(tab >= 0 && static_cast<unsigned int>(tab) < sheets ? tab : 0);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, sheet) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return refused(unreadableWorkbook(path));
    SheetCells cells;
    // FreeXL counts rows and columns from 0. Passing r+1 to put gives the 1-based row numbers the
    // .xlsx path uses.
    const unsigned int last = std::min<unsigned int>(rows, MaxSheetRows);
    for (unsigned int r = 0; r < last; ++r) {
        for (unsigned short c = 0; c < 2 && c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK)
                continue;
            QString text;
            switch (value.type) {
            case FREEXL_CELL_INT:
                text = QString::number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = numberText(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                // Text, dates and times come as UTF-8 strings. Other cell types leave the text
                // empty, and put drops them.
                text = value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
                break;
            default:
                break;
            }
            cells.put(static_cast<int>(r) + 1, c, text);
        }
    }
    RawImportRead read;
    read.rows = cells.ordered();
    return read;
}

RawImportRead ReadImportRows(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const ImportFileKind kind = ImportKindOf(path);
    if (kind == ImportFileKind::Unknown)
        return refused({QStringLiteral("Only Excel files (.xls, .xlsx) and text files (.txt, .csv) can be "
                                       "imported.  "),
                        ImportCaption});
    if (!info.isFile() || !info.isReadable())
        return refused({QStringLiteral("The file %1 cannot be opened.  ").arg(name), ImportCaption});
    // The size is checked before anything is read. The message gives the limit in whole MB by
    // integer division.
    if (info.size() > MaxImportFileBytes)
        return refused({QStringLiteral("The file %1 is too large for a list of Menu Items.  \r\rA price list "
                                       "takes less than %2 MB.  ")
                            .arg(name)
                            .arg(MaxImportFileBytes / (1024 * 1024)),
                        ImportCaption});
    if (kind == ImportFileKind::Xls)
        return ReadXlsRows(path);
    if (kind == ImportFileKind::Xlsx)
        return ReadXlsxRows(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refused({QStringLiteral("The file %1 cannot be opened.  ").arg(name), ImportCaption});
    // The read is capped at the limit again, in case the file grew after the size check.
    const QByteArray bytes = f.read(MaxImportFileBytes);
    return kind == ImportFileKind::Csv ? ReadCsvRows(bytes) : ReadTextRows(bytes);
}

} // namespace vantorel

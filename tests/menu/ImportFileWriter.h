/*
 * Writes spreadsheet price lists for import tests in two formats. An .xlsx is a zip of hand-built
 * XML parts written through QuaZip; an .xls is a BIFF8 workbook stream wrapped in a compound file
 * holding a single stream. Both formats take the same two-column rows, and a QStringList collects
 * string cells while the sheets are built, so the workbook's string table and the cells' indexes
 * agree. In each format the optional first sheet is filled before the list sheet, and the workbook
 * is set to open on the last sheet. Failing to open or create a file ends the run through qFatal.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QVariant>
#include <QtEndian>
#include <quazip.h>
#include <quazipfile.h>
#include <utility>
#include <vector>

namespace vantorel::test {

// Price lists written by the tests themselves: a cell is a QString (text) or a double (number), in .xlsx
// also a bool; an invalid QVariant leaves the cell empty.
using SheetRow = std::pair<QVariant, QVariant>;

// Truncates any existing file. A failed open or a short write stops the run with qFatal.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Escapes &, <, > and double quotes, which is enough for text inside elements.
inline QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The defaults give one sheet whose strings go into a sharedStrings part.
struct XlsxOptions {
    bool sharedStrings = true; // else inline strings
    // A first sheet with other rows; the price list is the second sheet, the one the workbook opens on.
    bool listOnSecondTab = false;
};

// r counts every entry, gaps included, so a row number equals the entry's position from 1: rows
// {A, gap, B} produce r="1" and r="3". A shared string is appended without looking for an earlier
// equal text, and its index is the list size minus one, so indexes keep rising across every sheet
// written into the same list.
inline QString XlsxSheet(const std::vector<SheetRow>& rows, QStringList& strings, bool shared) {
    QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                       "<sheetData>");
    int r = 0;
    for (const SheetRow& row : rows) {
        ++r;
        if (!row.first.isValid() && !row.second.isValid())
            continue; // a gap: rows are numbered, as a spreadsheet writes them
        xml += QStringLiteral("<row r=\"%1\">").arg(r);
        const QVariant cells[2] = {row.first, row.second};
        for (int c = 0; c < 2; ++c) {
            const QVariant& v = cells[c];
            if (!v.isValid())
                continue;
            const QString ref = QLatin1Char(c == 0 ? 'A' : 'B') + QString::number(r);
            // Bools become t="b" cells holding 1 or 0.
            if (v.typeId() == QMetaType::Bool) {
                xml += QStringLiteral("<c r=\"%1\" t=\"b\"><v>%2</v></c>").arg(ref).arg(v.toBool() ? 1 : 0);
            } else if (v.typeId() == QMetaType::Double) {
                // 17 significant digits let the double read back as the same value.
                xml += QStringLiteral("<c r=\"%1\"><v>%2</v></c>")
                           .arg(ref, QString::number(v.toDouble(), 'g', 17));
            } else if (shared) {
                // Any type other than bool or double is written as its text.
                strings << v.toString();
                xml += QStringLiteral("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(ref).arg(strings.size() - 1);
            } else {
                // Inline strings are escaped here; shared ones are escaped when the sst part is
                // written.
                xml += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>")
                           .arg(ref, XmlEscaped(v.toString()));
            }
        }
        xml += QStringLiteral("</row>");
    }
    return xml + QStringLiteral("</sheetData></worksheet>");
}

inline void WriteXlsx(const QString& path, const std::vector<SheetRow>& rows, XlsxOptions options = {}) {
    QStringList strings;
    std::vector<std::pair<QString, QString>> parts;
    // With listOnSecondTab, sheet 1 gets the single row "Not This Sheet", 1.0 and sheet 2 gets the
    // given rows. In shared mode that first sheet's text takes string index 0.
    const int sheets = options.listOnSecondTab ? 2 : 1;
    QString sheetEntries;
    QString rels;
    QString types;
    for (int i = 1; i <= sheets; ++i) {
        // list is true for the only sheet, or for sheet 2 when there are two.
        const bool list = !options.listOnSecondTab || i == 2;
        const std::vector<SheetRow> other{{QStringLiteral("Not This Sheet"), 1.0}};
        parts.push_back({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i),
                         XlsxSheet(list ? rows : other, strings, options.sharedStrings)});
        // Sheet i uses the name Sheet{i}, sheetId i and relationship rId{i}. That same i links
        // workbook.xml, its rels and the content types.
        sheetEntries += QStringLiteral("<sheet name=\"Sheet%1\" sheetId=\"%1\" r:id=\"rId%1\"/>").arg(i);
        rels += QStringLiteral("<Relationship Id=\"rId%1\" "
                               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                               "worksheet\" Target=\"worksheets/sheet%1.xml\"/>")
                    .arg(i);
        types += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet%1.xml\" ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>")
                     .arg(i);
    }
    // The sharedStrings part and its relationship exist only if some cell was written as a shared
    // string, so inline mode and all-number lists leave them out.
    if (!strings.isEmpty()) {
        QString sst = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
                                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">");
        for (const QString& s : strings)
            sst += QStringLiteral("<si><t>%1</t></si>").arg(XmlEscaped(s));
        parts.push_back({QStringLiteral("xl/sharedStrings.xml"), sst + QStringLiteral("</sst>")});
        // rId9 stays apart from the sheets' rId1 and rId2.
        rels += QStringLiteral("<Relationship Id=\"rId9\" "
                               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                               "sharedStrings\" Target=\"sharedStrings.xml\"/>");
    }
    // activeTab is zero-based: sheets - 1 gives 0 for one sheet and 1 for two, so the workbook
    // opens on the list.
    parts.push_back(
        {QStringLiteral("xl/workbook.xml"),
         QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
             "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<bookViews><workbookView activeTab=\"%1\"/></bookViews><sheets>%2</sheets></workbook>")
             .arg(sheets - 1)
             .arg(sheetEntries)});
    parts.push_back(
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">") +
             rels + QStringLiteral("</Relationships>")});
    parts.push_back(
        {QStringLiteral("_rels/.rels"),
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" "
                        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                        "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>")});
    parts.push_back({QStringLiteral("[Content_Types].xml"),
                     QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                                    "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                                    "<Override PartName=\"/xl/workbook.xml\" "
                                    "ContentType=\"application/"
                                    "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>") +
                         types + QStringLiteral("</Types>")});
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        qFatal("cannot create %s", qPrintable(path));
    // Parts go into the archive in the order they were pushed, each as its own entry.
    for (const auto& [name, text] : parts) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            qFatal("cannot add %s", qPrintable(name));
        file.write(text.toUtf8());
        file.close();
    }
    zip.close();
}

// A BIFF8 workbook (the .xls of Excel 97 to 2003) with one sheet, in a compound file: the shared strings,
// the sheet's extent and its cells, no formatting.
inline QByteArray BiffRecord(quint16 type, const QByteArray& body) {
    // Every record is a 4-byte header, the type and then the body length, both little-endian,
    // followed by the body. The length is cut to 16 bits, so a body must stay under 65536 bytes.
    QByteArray r(4, '\0');
    qToLittleEndian<quint16>(type, r.data());
    qToLittleEndian<quint16>(static_cast<quint16>(body.size()), r.data() + 2);
    return r + body;
}
// Writes sizeof(T) little-endian bytes. It is used for the double cell values as well as for
// integers.
template <typename T> QByteArray Le(T value) {
    QByteArray b(sizeof(T), '\0');
    qToLittleEndian<T>(value, b.data());
    return b;
}
// kind is 0x0005 for the workbook globals and 0x0010 for each sheet, as the callers pass them; the
// other fields are fixed.
inline QByteArray BiffBof(quint16 kind) {
    return BiffRecord(0x0809, Le<quint16>(0x0600) + Le<quint16>(kind) + Le<quint16>(0x0DBB) +
                                  Le<quint16>(0x07CC) + Le<quint32>(0) + Le<quint32>(0x06));
}
// Writes a 16-bit character count, a zero option byte, then one Latin-1 byte per character.
inline QByteArray BiffString16(const QString& s) {
    return Le<quint16>(static_cast<quint16>(s.size())) + QByteArray(1, '\0') + s.toLatin1();
}

// The cells of one sheet substream, their strings added to the shared list.
inline QByteArray XlsSheet(const std::vector<SheetRow>& rows, QStringList& strings) {
    QByteArray cells;
    int lastRow = 0;
    // The row index is the entry's position from 0, so a gap entry simply leaves that row without
    // cells.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QVariant values[2] = {rows[r].first, rows[r].second};
        for (int c = 0; c < 2; ++c) {
            const QVariant& v = values[c];
            if (!v.isValid())
                continue;
            // Rows are visited in order, so lastRow ends one past the last row that has any cell;
            // trailing empty entries do not extend it.
            lastRow = r + 1;
            // The location is the row, the column, then cell format index 15, the one cell XF
            // written by XlsWorkbookStream.
            const QByteArray at =
                Le<quint16>(static_cast<quint16>(r)) + Le<quint16>(static_cast<quint16>(c)) + Le<quint16>(15);
            if (v.typeId() == QMetaType::Double) {
                // A number cell carries the 8-byte double after its location.
                cells += BiffRecord(0x0203, at + Le<double>(v.toDouble()));
            } else {
                // Everything that is not a double, bools included, goes in as text through the
                // shared list, and duplicates get their own entries.
                strings << v.toString();
                cells += BiffRecord(0x00FD, at + Le<quint32>(static_cast<quint32>(strings.size() - 1)));
            }
        }
    }
    // The extent record holds 0 and lastRow, then 0 and 2, each second value one past the last
    // used row or column. The sheet closes with the same empty 0x000A record that ends the
    // globals.
    return BiffBof(0x0010) +
           BiffRecord(0x0200, Le<quint32>(0) + Le<quint32>(static_cast<quint32>(lastRow)) + Le<quint16>(0) +
                                  Le<quint16>(2) + Le<quint16>(0)) +
           cells + BiffRecord(0x000A, {});
}

// With listOnSecondTab a first sheet holds other rows and the workbook opens on the second (WINDOW1).
inline QByteArray XlsWorkbookStream(const std::vector<SheetRow>& rows, bool listOnSecondTab = false) {
    // The sheets are built first so that strings holds every cell text before the shared-string
    // record is written.
    QStringList strings;
    std::vector<QByteArray> sheets;
    if (listOnSecondTab)
        sheets.push_back(XlsSheet({{QStringLiteral("Not This Sheet"), 1.0}}, strings));
    sheets.push_back(XlsSheet(rows, strings));
    // Total and unique counts are both the list size, since no text is merged.
    QByteArray sst =
        Le<quint32>(static_cast<quint32>(strings.size())) + Le<quint32>(static_cast<quint32>(strings.size()));
    for (const QString& s : strings)
        sst += BiffString16(s);
    // 16 style XFs and one cell XF (index 15), general format.
    QByteArray xfs;
    for (int i = 0; i < 16; ++i)
        xfs += BiffRecord(0x00E0, Le<quint16>(0) + Le<quint16>(0) + Le<quint16>(i < 15 ? 0xFFF5 : 0x0001) +
                                      QByteArray(14, '\0'));
    // The sixth field is the zero-based tab to open: 0 with one sheet, 1 with two.
    const QByteArray window =
        BiffRecord(0x003D, Le<quint16>(0) + Le<quint16>(0) + Le<quint16>(8000) + Le<quint16>(6000) +
                               Le<quint16>(0x38) + Le<quint16>(static_cast<quint16>(sheets.size() - 1)) +
                               Le<quint16>(0) + Le<quint16>(1) + Le<quint16>(600));
    const QByteArray globalsHead = BiffBof(0x0005) + BiffRecord(0x0042, Le<quint16>(1200)) + window + xfs;
    const QByteArray sstRecord = BiffRecord(0x00FC, sst);
    const int boundSize = 4 + 4 + 2 + 2 + 6; // names "Sheet1", "Sheet2"
    // Each bound record must hold its sheet's absolute position in the stream. That position is
    // known once the globals are laid out: the head, every bound record, the shared-string record
    // and the 4-byte empty end record. boundSize is 4 header + 4 offset + 2 + 2 (length and option
    // byte) + 6 name bytes, which fits the names "Sheet1" and "Sheet2".
    int offset = globalsHead.size() + boundSize * static_cast<int>(sheets.size()) + sstRecord.size() + 4;
    QByteArray bounds;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const QByteArray name = "Sheet" + QByteArray::number(static_cast<int>(i) + 1);
        bounds += BiffRecord(0x0085, Le<quint32>(static_cast<quint32>(offset)) + QByteArray(2, '\0') +
                                         QByteArray(1, static_cast<char>(name.size())) + QByteArray(1, '\0') +
                                         name);
        // The next sheet starts where this one ends: with two sheets, sheet 2's offset is sheet
        // 1's offset plus sheet 1's size.
        offset += sheets[i].size();
    }
    // This order must match the offset sum above: globals head, bounds, strings, end record, then
    // the sheets in order.
    QByteArray stream = globalsHead + bounds + sstRecord + BiffRecord(0x000A, {});
    for (const QByteArray& sheet : sheets)
        stream += sheet;
    return stream;
}

// One stream "Workbook" in a version 3 compound file: FAT in sector 0, directory in sector 1, the stream
// from sector 2 on, at least 4096 bytes so that it lives in normal sectors.
inline QByteArray CompoundFile(const QString& streamName, QByteArray stream) {
    const int sector = 512;
    // Padding to 4096 keeps the stream from falling below the mini stream cutoff written at offset
    // 56.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    // streamSize, which goes into the directory, includes that zero padding but not the sector
    // rounding below.
    const int streamSize = stream.size();
    // Rounds up to whole sectors: a 4100-byte stream gets 508 more bytes and fills 9 sectors.
    stream.append(QByteArray((sector - streamSize % sector) % sector, '\0'));
    const int streamSectors = stream.size() / sector;
    // The single FAT sector has 128 four-byte entries covering the FAT, the directory and the
    // stream sectors, so at most 126 stream sectors fit.
    if (streamSectors + 2 > sector / 4)
        qFatal("fixture too large");

    QByteArray header(sector, '\0');
    char* h = header.data();
    memcpy(h, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    qToLittleEndian<quint16>(0x003E, h + 24);
    qToLittleEndian<quint16>(0x0003, h + 26);
    qToLittleEndian<quint16>(0xFFFE, h + 28);
    qToLittleEndian<quint16>(9, h + 30);
    qToLittleEndian<quint16>(6, h + 32);
    qToLittleEndian<quint32>(1, h + 44);          // FAT sectors
    qToLittleEndian<quint32>(1, h + 48);          // first directory sector
    qToLittleEndian<quint32>(4096, h + 56);       // mini stream cutoff
    qToLittleEndian<quint32>(0xFFFFFFFE, h + 60); // no mini FAT
    qToLittleEndian<quint32>(0xFFFFFFFE, h + 68); // no DIFAT sectors
    // The header's list of FAT sectors names sector 0 in its first slot and fills the other 108
    // slots with 0xFFFFFFFF.
    for (int i = 0; i < 109; ++i)
        qToLittleEndian<quint32>(i == 0 ? 0 : 0xFFFFFFFF, h + 76 + 4 * i);

    // Entries not set below stay 0xFFFFFFFF.
    QByteArray fat(sector, '\xFF');
    // Entry 0 marks the FAT's own sector. Entry 1 gives the directory a one-sector chain that ends
    // at once, with the same end value the header uses for absent chains.
    qToLittleEndian<quint32>(0xFFFFFFFD, fat.data());
    qToLittleEndian<quint32>(0xFFFFFFFE, fat.data() + 4);
    // Each stream sector points to the next: with 9 stream sectors the chain runs from 2 to 10,
    // and entry 10 holds the end value.
    for (int i = 0; i < streamSectors; ++i)
        qToLittleEndian<quint32>(i + 1 < streamSectors ? 2 + i + 1 : 0xFFFFFFFE, fat.data() + 4 * (2 + i));

    QByteArray dir(sector, '\0');
    // Fills one 128-byte directory slot. It writes the UTF-16LE name and its byte length including
    // the terminator (18 for "Workbook"), the type, 0xFFFFFFFF in the links at 68 and 72, then the
    // child, the start sector and the size.
    const auto entry = [&](int index, const QString& name, quint8 type, quint32 child, quint32 start,
                           quint32 size) {
        char* e = dir.data() + 128 * index;
        for (int i = 0; i < name.size(); ++i)
            qToLittleEndian<quint16>(name[i].unicode(), e + 2 * i);
        qToLittleEndian<quint16>(static_cast<quint16>(2 * (name.size() + 1)), e + 64);
        e[66] = static_cast<char>(type);
        e[67] = 1; // black
        qToLittleEndian<quint32>(0xFFFFFFFF, e + 68);
        qToLittleEndian<quint32>(0xFFFFFFFF, e + 72);
        qToLittleEndian<quint32>(child, e + 76);
        qToLittleEndian<quint32>(start, e + 116);
        qToLittleEndian<quint32>(size, e + 120);
    };
    // The root has no data of its own (start at the end value, size 0) and names entry 1, the
    // stream, as its child.
    entry(0, QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0);
    entry(1, streamName, 2, 0xFFFFFFFF, 2, static_cast<quint32>(streamSize));
    // The two remaining slots of the directory sector are unused; only their link fields are set,
    // to 0xFFFFFFFF.
    for (int i = 2; i < 4; ++i) {
        char* e = dir.data() + 128 * i;
        qToLittleEndian<quint32>(0xFFFFFFFF, e + 68);
        qToLittleEndian<quint32>(0xFFFFFFFF, e + 72);
        qToLittleEndian<quint32>(0xFFFFFFFF, e + 76);
    }
    // The header comes before sector 0, so the FAT is sector 0, the directory is sector 1 and the
    // stream starts at sector 2, matching the numbers in the header and directory.
    return header + fat + dir + stream;
}

inline void WriteXls(const QString& path, const std::vector<SheetRow>& rows, bool listOnSecondTab = false) {
    WriteBytes(path, CompoundFile(QStringLiteral("Workbook"), XlsWorkbookStream(rows, listOnSecondTab)));
}

// What an Office program writes for a workbook saved with a password: a compound file whose stream is
// the encrypted package, not a zip.
inline void WritePasswordWorkbook(const QString& path) {
    // 5000 bytes are above the 4096 floor, so no padding is added to reach it, and rounding makes
    // 10 stream sectors of 5120 bytes.
    WriteBytes(path, CompoundFile(QStringLiteral("EncryptedPackage"), QByteArray(5000, '\x5A')));
}

} // namespace vantorel::test

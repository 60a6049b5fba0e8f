/*
 * Tests the TF09 company-profile form through the shared SettingsScreen fixture. Screen opens the
 * form on construction, and stored() reads the utility record back from the database, so each test
 * compares what the edits show or save against the stored row. The cases cover loading, Return and
 * Escape keys, a save that also logs an event, refusal when any line is empty or blank, and the
 * special mode whose five free lines map onto the ordinary stored fields.
 */
#include "../settings/SettingsScreenFixture.h"
#include "screens/maintenance/TF09.h"
#include "support/AccessRows.h"

#include <QPushButton>

using namespace vantorel;

namespace {

struct Screen : test::SettingsScreen<TF09> {
    Screen() { open(); }
    // Reads the database again on every call, so a comparison always sees what was actually
    // written.
    UtilityRecord stored() { return ReadUtility(*db); }
};

} // namespace

class TestTF09 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheStoredProfile() {
        Screen s;
        QCOMPARE(s.form->title(), QStringLiteral("Company Profile"));
        const UtilityRecord u = s.stored();
        QCOMPARE(s.edit(QStringLiteral("NameEdit"))->text(), u.name);
        QCOMPARE(s.edit(QStringLiteral("TelEdit"))->text(), u.tel);
        // In normal mode the third label (index 2) covers both postal code and city.
        QCOMPARE(s.form->fieldLabel(2), QStringLiteral("Postal Code and City"));
        QCOMPARE(s.edit(QStringLiteral("AddressEdit"))->maxLength(), 50);
    }

    void enterMovesOnAndEscapeClears() {
        Screen s;
        QLineEdit* name = s.edit(QStringLiteral("NameEdit"));
        name->setFocus();
        // Return moves focus to the next field, and Escape empties the focused field without
        // closing the form.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(s.form->focusedWidget(), s.edit(QStringLiteral("AddressEdit")));
        QTest::keyClick(s.edit(QStringLiteral("AddressEdit")), Qt::Key_Escape);
        QVERIFY(s.edit(QStringLiteral("AddressEdit"))->text().isEmpty());
        QVERIFY(s.form->isVisible());
    }

    void savedProfileIsStoredWithItsEvent() {
        Screen s;
        // The ampersand and apostrophe check that text is stored unchanged.
        s.retype(QStringLiteral("NameEdit"), QStringLiteral("Bar & Grill O'Neill"));
        s.retype(QStringLiteral("CountryEdit"), QStringLiteral("Ireland"));
        s.click(QStringLiteral("SaveBut"));
        QVERIFY(s.prompter.messages.empty());
        QCOMPARE(s.stored().name, QStringLiteral("Bar & Grill O'Neill"));
        QCOMPARE(s.stored().country, QStringLiteral("Ireland"));
        // The event joins the form title, " - Saved" and, after a bar, the current user.
        QCOMPARE(s.events().last(), QStringLiteral("Company Profile - Saved|Maria"));
        QCOMPARE(s.form->focusedWidget(), s.child<QPushButton>(QStringLiteral("DoneBut")));
    }

    // A line left empty (or blank) refuses the whole profile; nothing is written.
    void anEmptyLineRefusesEverything_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty telephone") << QStringLiteral("TelEdit") << QString();
        // A whitespace-only value counts as empty, just like a truly empty one.
        QTest::newRow("blank address") << QStringLiteral("AddressEdit") << QStringLiteral("   ");
    }
    void anEmptyLineRefusesEverything() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        Screen s;
        const UtilityRecord before = s.stored();
        const int events = test::CountRows(*s.db, QStringLiteral("Events"));
        s.retype(QStringLiteral("NameEdit"), QStringLiteral("Changed"));
        s.retype(field, typed);
        // saveClick returns false on refusal. The Name change must not reach the database, no
        // event row is added, and focus goes back to the first field.
        QVERIFY(!s.form->saveClick());
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Please complete all entries!"));
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("  More..."));
        QCOMPARE(s.stored().name, before.name);
        QCOMPARE(test::CountRows(*s.db, QStringLiteral("Events")), events);
        QCOMPARE(s.form->focusedWidget(), s.edit(QStringLiteral("NameEdit")));
    }

    void specialProfileTakesFiveFreeLines() {
        Screen s;
        s.click(QStringLiteral("SpecialBut"));
        QVERIFY(!s.child<QPushButton>(QStringLiteral("SpecialBut"))->isVisible());
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(s.form->fieldLabel(i), QStringLiteral("Line %1").arg(i + 1));
            QVERIFY(s.form->field(i)->text().isEmpty());
        }
        const char* lines[] = {"The Old Mill", "Est. 1902", "Riverside 4", "Open daily", "Tel 555 0101"};
        for (int i = 0; i < 5; ++i)
            s.retype(s.form->field(i)->objectName(), QString::fromLatin1(lines[i]));
        QVERIFY(s.form->saveClick());
        const UtilityRecord u = s.stored();
        QCOMPARE(u.name, QStringLiteral("The Old Mill"));
        QCOMPARE(u.address, QStringLiteral("Est. 1902"));
        QCOMPARE(u.postCode, QStringLiteral("Riverside 4"));
        QCOMPARE(u.country, QStringLiteral("Open daily"));
        QCOMPARE(u.tel, QStringLiteral("Tel 555 0101"));
    }
};

QTEST_MAIN(TestTF09)
#include "test_tf09.moc"

/*
 * Generic fixture for menu screens: it sets up a fresh database in a temporary folder, a
 * checked-in user, a scripted prompter and a fixed clock, and open() builds Form over them.
 * addItem writes items through MenuStore before or after opening. child, edit, click and type
 * reach the form's named controls with real mouse and key events.
 */
#pragma once

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "menu/MenuStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace vantorel::test {

// A menu screen over a fresh database (the miscellaneous item only) with the items a test lays out.
template <typename Form> struct MenuScreen {
    TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(21, 30, 0))};
    // Null until open(), so a test can add items first and the screen then loads them.
    std::unique_ptr<Form> form;

    MenuScreen() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Maria");
        state.currentUserId = QStringLiteral("1234");
        // Settings copies are loaded into state before any Form is built from it.
        LoadSettingsCopies(*db, state.settings);
    }
    void open() {
        form = std::make_unique<Form>(*db, state, prompter, clock);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        QCoreApplication::processEvents();
        // A second pass runs events posted while the first batch was being handled.
        QCoreApplication::processEvents();
    }
    void addItem(const QString& name, const QString& mainGroup, const QString& menuGroup = QString(),
                 const QString& code = QString(), const char* price = "10", const char* cost = "3") {
        ItemRow r;
        r.name = name;
        r.mainGroup = mainGroup;
        r.menuGroup = menuGroup;
        r.code = code;
        // The Money::parse results are dereferenced, so price and cost must parse; they default to
        // 10 and 3.
        r.price = *Money::parse(QString::fromLatin1(price));
        r.cost = *Money::parse(QString::fromLatin1(cost));
        MenuStore(*db).insertItem(r);
    }
    std::optional<ItemRow> item(const QString& name) { return MenuStore(*db).item(name); }

    template <typename T> T* child(const QString& name) {
        // The template keyword is required because form's type depends on the Form parameter.
        T* w = form->template control<T>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit* edit(const QString& name) { return child<QLineEdit>(name); }
    void click(const QString& name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    void type(const QString& name, const QString& text) {
        QLineEdit* e = edit(name);
        // Focus comes first so the typed keys reach this edit as real key events.
        e->setFocus();
        QTest::keyClicks(e, text);
    }
};

} // namespace vantorel::test

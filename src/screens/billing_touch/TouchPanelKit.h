/*
 * Factory helpers for the touch order panels. Each one creates a widget under `parent`, which then
 * owns it, and gives it an object name, the design font and a fixed geometry. Callers can later
 * look a widget up by that name, as TouchPaymentPanel::button does with findChild. Buttons share
 * one pair of colours. Lists share the same font, stripes and single selection, and differ only in
 * row height and in the colour of the chosen row.
 */
#pragma once

#include "ui/FullScreenForm.h"
#include "ui/TouchButton.h"

#include <QLabel>
#include <QListWidget>

// Building blocks of the touch order panels, so that they look and behave alike.
namespace vantorel::touchkit {

// Creates a touch button with a bold caption at `fontSize` (15 unless given) and the two colours
// shared by every button of the kit.
inline TouchButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& at,
                           int fontSize = 15) {
    auto* b = new TouchButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setColors(QColor(255, 255, 255), QColor(190, 214, 250));
    b->setFont(FullScreenForm::designFont(fontSize, true));
    b->setGeometry(at);
    return b;
}

// Creates a label with its text already set; `bold` defaults to true, so pass false for a plain
// face.
inline QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& at, int size,
                     bool bold = true) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(FullScreenForm::designFont(size, bold));
    l->setGeometry(at);
    return l;
}

// A touch list: font 14, rows of alternating light grey and white, the chosen row yellow when `marked`.
inline QListWidget* list(QWidget* parent, const QString& name, const QRect& at, int rowHeight, bool marked) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setFont(FullScreenForm::designFont(14, true));
    l->setGeometry(at);
    // Both scroll bars are turned off, so the list shows no bar even when it holds more rows than
    // fit.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setAlternatingRowColors(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // `rowHeight` fills %1 and the highlight fills %2. For example, rowHeight 40 with marked true
    // gives "height: 40px" and a yellow chosen row; with marked false the chosen row takes the
    // same light blue as the buttons.
    l->setStyleSheet(QStringLiteral("QListWidget { background: white; alternate-background-color: rgb(229, "
                                    "229, 229); color: navy; } QListWidget::item { height: %1px; } "
                                    "QListWidget::item:selected { background: %2; color: black; }")
                         .arg(rowHeight)
                         .arg(marked ? QStringLiteral("yellow") : QStringLiteral("rgb(190, 214, 250)")));
    return l;
}

} // namespace vantorel::touchkit

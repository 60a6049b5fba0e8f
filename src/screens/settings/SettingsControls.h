/*
 * Declares the widget factories that the settings and report screens use to place controls at
 * fixed positions. It also brings the database error, prompter and registry types to every file
 * that includes it.
 */
#pragma once

#include "data/DatabaseError.h"
#include "data/Prompter.h"
#include "data/RegistryValues.h"

#include <QRect>
#include <QString>

// Forward declarations keep the Qt widget headers out of every file that includes this one.
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vantorel {

// The controls of the settings screens, placed in 800 x 600 coordinates in the screens' fonts.
QLabel* MakeLabel(const QString& text, QWidget* parent, const QRect& at, int pixelSize = 14,
                  bool bold = false);
QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent, const QRect& at);
QCheckBox* MakeCheckBox(const QString& text, const QString& name, QWidget* parent, const QRect& at,
                        int pixelSize = 14);
QRadioButton* MakeRadioButton(const QString& text, const QString& name, QWidget* parent, const QRect& at);
QLineEdit* MakeTextField(const QString& name, QWidget* parent, const QRect& at, int maxLength);

} // namespace vantorel

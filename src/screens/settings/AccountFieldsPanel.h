#pragma once

#include "ui/PopupPanel.h"

#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

// The customer-account screen's entry panel: a header, up to four labelled fields, a note, "OK" and
// "&Back". Enter moves to the next field and accepts on the last; Escape goes back.
class AccountFieldsPanel : public PopupPanel {
    Q_OBJECT
public:
    struct Field {
        QString label;
        int maxLength = 7;
        bool numeric = true;
        QString value;
    };
    static constexpr int MaxFields = 4;

    explicit AccountFieldsPanel(QWidget* parent = nullptr);

    void openPanel(const QString& header, const std::vector<Field>& fields, const QString& note = QString());
    QStringList values() const;
    QLineEdit* field(int index) const { return m_edits[index]; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* backButton() const { return m_back; }

Q_SIGNALS:
    void accepted();
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_shown = 0;
    QLabel* m_header = nullptr;
    QLabel* m_labels[MaxFields] = {};
    QLineEdit* m_edits[MaxFields] = {};
    QLabel* m_note = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_back = nullptr;
};

} // namespace vantorel

#pragma once

#include "ui/ScaledDialog.h"

#include <QStringList>
#include <optional>

class QPushButton;

namespace vantorel {

// The customer-account chooser: the accounts sorted, six at a time, each a touch row; paging buttons show
// when there are more than six. The page shown is remembered until the next opening.
class TFVIPaccount : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 420;
    static constexpr int Height = 470;
    static constexpr int RowsShown = 6;

    TFVIPaccount(QWidget* parent, const QStringList& accounts);

    // The chosen account, or nullopt for "Back".
    static std::optional<QString> ask(QWidget* parent, const QStringList& accounts);

    // The names on the rows now shown, top first.
    QStringList shownNames() const;
    QPushButton* row(int index) const;
    QPushButton* backButton() const { return m_back; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    std::optional<QString> answer() const { return m_answer; }

    void pageForward();
    void pageBack();
    void choose(int row);

    // Forgets the page remembered between openings.
    static void resetWindow();

protected:
    void reject() override;

private:
    void showWindow();

    QStringList m_accounts;
    QList<QPushButton*> m_rows;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_back = nullptr;
    std::optional<QString> m_answer;
};

} // namespace vantorel

/*
 * Builds the Open Accounts strip of the screen: a five-column list of open bills, the buttons
 * beside it, three one-letter change buttons, and the user's name and photo. Each row keeps its
 * bill number under Qt::UserRole in column 0, so markBill, currentBill and firstBill look bills up
 * by that stored number rather than by the shown text. Every button here is made with NoFocus, and
 * the getters expose them for the screen to connect.
 */
#include "screens/billing_keyboard/OpenAccountsRegion.h"

#include "billing/TableLabels.h"
#include "screens/billing_keyboard/KeyboardControls.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace vantorel {

namespace {

QPushButton* regionButton(QWidget* parent, const QString& text, const QString& name, const QRect& at) {
    QPushButton* b = MakeButton(parent, text, name, at, 12);
    // With NoFocus, clicking the button leaves keyboard focus on whatever control had it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A function key's button and the label of its key beside it; the screen's key table gives both texts.
QPushButton* functionKeyButton(QWidget* parent, const QString& name, const QRect& at) {
    // The key label sits 24 px to the left of the button and 8 px lower. Both texts start empty,
    // and the label is named after the button plus "Key", for example TableButKey.
    MakeLabel(parent, QString(), QRect(at.x() - 24, at.y() + 8, 22, 14), 10, true,
              name + QStringLiteral("Key"));
    return regionButton(parent, QString(), name, at);
}

} // namespace

OpenAccountsRegion::OpenAccountsRegion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OpenAccountsRegion"));
    MakeLabel(this, QStringLiteral("Open Accounts"), QRect(8, 2, 200, 20), 15, true);
    m_list = MakeList(this, QStringLiteral("BillList"), QRect(8, 24, 452, 140),
                      {QStringLiteral("Table"), QStringLiteral("Account No."), QStringLiteral("VIP Account"),
                       QStringLiteral("Customer Alias"), QStringLiteral("Pax")});
    // Only the first four columns get fixed widths; the last one, Pax, stretches as set up in
    // MakeList.
    const int widths[] = {50, 100, 110, 130};
    for (int i = 0; i < 4; ++i)
        m_list->setColumnWidth(i, widths[i]);

    m_table = functionKeyButton(this, QStringLiteral("TableBut"), QRect(490, 24, 96, 28));
    m_newAccount = functionKeyButton(this, QStringLiteral("NewAccountBut"), QRect(490, 56, 96, 28));
    m_vip = functionKeyButton(this, QStringLiteral("VipAccountBut"), QRect(490, 88, 96, 28));
    m_settle = functionKeyButton(this, QStringLiteral("SettleBut"), QRect(616, 24, 96, 28));
    m_close = functionKeyButton(this, QStringLiteral("CloseBut"), QRect(616, 56, 96, 28));
    m_changeTable =
        regionButton(this, QStringLiteral("T"), QStringLiteral("ChangeTableBut"), QRect(616, 88, 30, 28));
    m_changeAlias =
        regionButton(this, QStringLiteral("N"), QStringLiteral("ChangeAliasBut"), QRect(649, 88, 30, 28));
    m_changePax =
        regionButton(this, QStringLiteral("P"), QStringLiteral("ChangePaxBut"), QRect(682, 88, 30, 28));

    m_userName =
        MakeLabel(this, QString(), QRect(490, 130, 222, 22), 14, true, QStringLiteral("UserNameLabel"));
    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("UserPhoto"));
    // The photo is scaled into PhotoWidth x PhotoHeight and stays hidden until showUser loads an
    // image.
    m_photo->setGeometry(720, 24, PhotoWidth, PhotoHeight);
    m_photo->setScaledContents(true);
    m_photo->hide();
}

void OpenAccountsRegion::showBills(const std::vector<OpenBillEntry>& bills) {
    // The list's signals are blocked, so clearing and refilling it does not announce row changes
    // to listeners.
    const QSignalBlocker block(m_list);
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    for (const OpenBillEntry& e : bills) {
        auto* row =
            new QTreeWidgetItem(QStringList{TableDisplayLabel(e.table), e.number, e.account, e.alias, e.pax});
        row->setData(0, Qt::UserRole, e.number);
        rows << row;
    }
    m_list->addTopLevelItems(rows);
    // After a refill no row is current; markBill chooses one when needed.
    m_list->setCurrentItem(nullptr);
}

// Does a linear search by stored number. When the number is not found, the current row is cleared
// and the result is false.
bool OpenAccountsRegion::markBill(const QString& number) {
    const QSignalBlocker block(m_list);
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        if (row->data(0, Qt::UserRole).toString() == number) {
            m_list->setCurrentItem(row);
            m_list->scrollToItem(row);
            return true;
        }
    }
    m_list->setCurrentItem(nullptr);
    return false;
}

QString OpenAccountsRegion::currentBill() const {
    const QTreeWidgetItem* row = m_list->currentItem();
    // Returns an empty QString when no row is current.
    return row ? row->data(0, Qt::UserRole).toString() : QString();
}

QString OpenAccountsRegion::firstBill() const {
    return m_list->topLevelItemCount() > 0 ? m_list->topLevelItem(0)->data(0, Qt::UserRole).toString()
                                           : QString();
}

int OpenAccountsRegion::billCount() const {
    return m_list->topLevelItemCount();
}

void OpenAccountsRegion::setSettleCaption(bool payment) {
    m_settle->setText(payment ? QStringLiteral("Payment") : QStringLiteral("Settle Account"));
    // An empty style sheet removes the red again.
    m_settle->setStyleSheet(payment ? QStringLiteral("color: red;") : QString());
}

void OpenAccountsRegion::showUser(const QString& name, const QString& photoPath) {
    m_userName->setText(name);
    if (photoPath.isEmpty()) {
        m_photo->clear();
        m_photo->hide();
        return;
    }
    QImageReader reader(photoPath);
    // Auto-transform applies the image's orientation data, so a photo taken sideways is shown
    // upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // A missing or unreadable file is treated like an empty path: the photo is cleared and hidden.
    if (image.isNull()) {
        m_photo->clear();
        m_photo->hide();
        return;
    }
    // The image is scaled to exactly 80 x 103, ignoring its aspect ratio, so a photo with other
    // proportions is stretched.
    m_photo->setPixmap(QPixmap::fromImage(
        image.scaled(PhotoWidth, PhotoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_photo->show();
}

void OpenAccountsRegion::flashVipButton(const QString& text, int milliseconds) {
    m_vip->setText(text);
    // The reset always writes "VIP Account", whatever text was there before. For example, a 2000
    // ms flash followed by a second flash 1500 ms later reverts at 2000 ms, when the first timer
    // fires. The timer is tied to m_vip, so it is dropped if the button is deleted first.
    QTimer::singleShot(milliseconds, m_vip, [this] { m_vip->setText(QStringLiteral("VIP Account")); });
}

} // namespace vantorel

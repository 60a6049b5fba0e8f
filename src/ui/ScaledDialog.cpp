/*
 * Hosts a fixed design-size GradientPanel in a graphics scene and scales the whole scene through
 * the view's transform, so controls are laid out in design pixels and drawn at the parent
 * FullScreenForm's scale factor. Callers add controls to canvas() after construction. On show,
 * place() works out the dialog's screen geometry from the design position and the scale, and only
 * then is the proxy made visible.
 */
#include "ui/ScaledDialog.h"

#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>

namespace vantorel {

ScaledDialog::ScaledDialog(QWidget* parent, const QSize& designSize)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_designSize(designSize) {
    setModal(true);
    m_scene = new QGraphicsScene(this);
    m_scene->setSceneRect(0, 0, designSize.width(), designSize.height());
    m_view = new QGraphicsView(m_scene, this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    m_canvas = new GradientPanel;
    m_canvas->setFont(FullScreenForm::designFont(13));
    m_canvas->setFixedSize(designSize);
    // Through the proxy the scene owns the canvas, which has no widget parent.
    m_proxy = m_scene->addWidget(m_canvas);
    m_proxy->setPos(0, 0);
    // Hidden until the dialog shows, so that the controls made meanwhile show with it.
    m_proxy->hide();
    resize(designSize);
}

ScaledDialog::~ScaledDialog() = default;

GradientPanel* ScaledDialog::addTitleBand(const QString& title, int height) {
    // The canvas behind the band is repainted in fixed greys as well.
    m_canvas->setColors(QColor(226, 230, 232), QColor(193, 203, 208));
    auto* head = new GradientPanel(m_canvas);
    head->setObjectName(QStringLiteral("title"));
    head->setColors(SchemeColor(2), SchemeColor(3));
    head->setHorizontal(true);
    head->setFont(FullScreenForm::designFont(17, true));
    head->setGeometry(0, 0, m_designSize.width(), height);
    head->setText(QStringLiteral("  ") + title);
    return head;
}

void ScaledDialog::setDesignPosition(const QPoint& topLeft) {
    m_position = topLeft;
    m_positionSet = true;
}

QPoint ScaledDialog::designPosition() const {
    if (m_positionSet)
        return m_position;
    // Centred on the form's design canvas when unset: with an 800 x 600 canvas, a 736 x 420 dialog
    // starts at (32, 90).
    return QPoint((FullScreenForm::DesignWidth - m_designSize.width()) / 2,
                  (FullScreenForm::DesignHeight - m_designSize.height()) / 2);
}

void ScaledDialog::showEvent(QShowEvent* event) {
    // Geometry is set before the base showEvent, and the proxy appears only now, so controls added
    // after construction show together.
    place();
    m_proxy->show();
    QDialog::showEvent(event);
    m_view->setFocus();
}

void ScaledDialog::place() {
    const auto* form =
        parentWidget() ? qobject_cast<const FullScreenForm*>(parentWidget()->window()) : nullptr;
    const qreal scale = form ? form->scaleFactor() : 1.0;
    // Example: a 736 x 420 design at scale 1.5 gives a 1104 x 630 dialog.
    const QSize size = (QSizeF(m_designSize) * scale).toSize();
    QPoint topLeft;
    if (form) {
        // The design point becomes form coordinates, then global screen coordinates, because the
        // dialog is a top-level window.
        topLeft = form->mapToGlobal(form->mapFromCanvas(designPosition()));
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a screen the area is the dialog's own size at the origin, which puts the dialog
        // at (0, 0).
        const QRect area = screen ? screen->geometry() : QRect(QPoint(), size);
        topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);
    }
    setGeometry(QRect(topLeft, size));
    m_view->setGeometry(rect());
    m_view->setTransform(QTransform::fromScale(scale, scale));
}

} // namespace vantorel

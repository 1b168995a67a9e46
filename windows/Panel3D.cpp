/*
 * Paints the raised panel with Qt's shaded-panel helper, using a bevel about 30 twips wide but
 * never under 2 pixels.
 */
#include "windows/Panel3D.h"

#include "windows/Twips.h"

#include <QPainter>
#include <qdrawutil.h>

// At 96 DPI, 30 twips gives qRound(2.0) = 2 pixels; qMax keeps the bevel visible on low-DPI
// screens.
Panel3D::Panel3D(QWidget *parent) : QWidget(parent), m_bevelWidth(qMax(2, Twips::px(30)))
{
}

void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QBrush face = palette().window();
    // Passing false draws the bevel raised rather than sunken, and the face brush fills the inside
    // in the window colour.
    qDrawShadePanel(&painter, rect(), palette(), false, m_bevelWidth, &face);
}

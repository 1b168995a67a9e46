#pragma once
// A raised 3D panel: a bevel lit from the top left, light along the top and left edges and dark along the bottom
// and right, around a flat face in the window colour. It holds other controls.

#include <QWidget>

class Panel3D : public QWidget {
    Q_OBJECT
public:
    explicit Panel3D(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_bevelWidth;
};

// Image1: the widget that shows the preview picture.
#pragma once

#include <QWidget>

class QImage;

class PreviewImage : public QWidget {
public:
    PreviewImage(const QImage& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& picture_;
};

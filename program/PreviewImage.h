// Image1: the widget that shows the preview picture.  As designed it shows
// the 524 x 744 picture as it is; fitted to the window it shows the sheet at
// its own size and at the screen's device pixel ratio, drawn again for that
// size where it can be (a built-in sheet), else the picture scaled.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "Canvas.h"

class PreviewSurface;

class PreviewImage : public QWidget {
public:
    // Draws the sheet shown on a blank canvas of any size.
    using Redraw = std::function<void(Canvas& canvas)>;

    // Shows the picture of `surface`: a white page while nothing is drawn
    // on it.
    PreviewImage(const PreviewSurface& surface, QWidget* parent);

    void SetFitted(bool fitted);
    bool Fitted() const { return fitted_; }
    // What draws the sheet shown again; none for a picture that can only be
    // scaled (a library's).  Call on every change of the picture.
    void SetRedraw(Redraw redraw);
    // The picture as last painted in fitted mode, in device pixels.
    const QImage& Drawn() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Render(QSize pixels) const;

    const PreviewSurface& surface_;
    bool fitted_ = false;
    Redraw redraw_;
    QImage drawn_;
    bool stale_ = true;
};

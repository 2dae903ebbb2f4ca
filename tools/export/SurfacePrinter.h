// The preview picture as a printer: each sheet begins as a blank page on the
// surface, so a sheet of a print job can be drawn exactly where the preview
// would draw it.
#pragma once

#include "PageFrame.h"
#include "Printer.h"
#include "PreviewSurface.h"

class SurfacePrinter : public Printer {
public:
    explicit SurfacePrinter(PreviewSurface& surface) : surface_(surface) {}

    void SetA5Portrait() override {}
    void SetTitle(const std::string&) override {}
    void BeginDoc() override { ClearCanvas(surface_.canvas()); }
    void NewPage() override { ClearCanvas(surface_.canvas()); }
    void EndDoc() override {}
    Canvas& PageCanvas() override { return surface_.canvas(); }

private:
    PreviewSurface& surface_;
};

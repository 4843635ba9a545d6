#include "assets/Artwork.h"

#include "assets/Plotter.h"

#include <QCoreApplication>
#include <array>
#include <future>
#include <system_error>

namespace {

// The diagram, drawn on a thread of its own once startDrawing() is called;
// used and taken on the GUI thread alone.
struct SchemaDrawing
{
    std::future<QImage> drawing;
    bool taken = false;
};

SchemaDrawing &schemaDrawing()
{
    static SchemaDrawing s;
    return s;
}

QImage takeSchema()
{
    SchemaDrawing &s = schemaDrawing();
    s.taken = true;
    return s.drawing.valid() ? s.drawing.get() : Artwork::drawSchema();
}

} // namespace

void Artwork::startDrawing()
{
    SchemaDrawing &s = schemaDrawing();
    if (s.taken || s.drawing.valid())
        return;
    try {
        s.drawing = std::async(std::launch::async, drawSchema);
    } catch (const std::system_error &) {
        return; // no thread to spare: picture() draws it when asked
    }
    // It uses fonts: never left drawing once the application object is gone.
    qAddPostRoutine([] {
        SchemaDrawing &d = schemaDrawing();
        if (d.drawing.valid())
            d.drawing.wait();
    });
}

const QImage &Artwork::picture(int numero)
{
    if (numero == Schema) {
        static const QImage schema = takeSchema();
        return schema;
    }
    static const std::array<QImage, 17> pictures = [] {
        std::array<QImage, 17> all;
        for (int n = Boite0; n <= BoiteA1; ++n)
            all[n] = drawSwitchPicture(n);
        for (int n = VoyantEteint; n <= SegmentVertical; ++n)
            all[n] = drawSmallPicture(n);
        return all;
    }();
    static const QImage none;
    return numero > Schema && numero <= SegmentVertical ? pictures[numero] : none;
}

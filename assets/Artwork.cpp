#include "assets/Artwork.h"

#include "assets/Plotter.h"

#include <array>

const QImage &Artwork::picture(int numero)
{
    static const std::array<QImage, 17> pictures = [] {
        std::array<QImage, 17> all;
        all[Schema] = drawSchema();
        for (int n = Boite0; n <= BoiteA1; ++n)
            all[n] = drawSwitchPicture(n);
        for (int n = VoyantEteint; n <= SegmentVertical; ++n)
            all[n] = drawSmallPicture(n);
        return all;
    }();
    static const QImage none;
    return numero >= Schema && numero <= SegmentVertical ? pictures[numero] : none;
}

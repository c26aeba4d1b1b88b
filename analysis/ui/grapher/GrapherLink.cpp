#include "grapher/GrapherLink.h"

#include "controls/WaitCursor.h"
#include "grapher/GraphForm.h"
#include "windows/WindowStacking.h"

namespace brisal {

void ShowGrapher(TGraphForm& grapher) {
    halvern::PresentWindow(&grapher);
}

void PlotInGrapher(TGraphForm& grapher, const TPlotRequest& request) {
    halvern::PlotDataRequest plot;
    plot.fileName = request.fileName;
    plot.title = request.title;
    plot.xTitle = request.xTitle;
    plot.yTitle = request.yTitle;
    {
        halvern::WaitCursor wait;
        grapher.PlotDataFile(plot);
    }
    ShowGrapher(grapher);
}

}  // namespace brisal

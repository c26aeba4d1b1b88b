#include "ToolWindows.h"

#include "HelpContexts.h"
#include "apsis/PairPotlDlg.h"
#include "calculators/AxesForm.h"
#include "calculators/ReckonForm.h"
#include "neighbours/NeighbourDialogs.h"
#include "physics/ScatterForm.h"
#include "windows/WindowStacking.h"

namespace velkor {

ToolWindows::ToolWindows(QWidget* owner)
    : ReckonForm(new TReckonForm(owner)),
      Composite(owner),
      AxesForm(new TAxesForm(owner)),
      DistanceDlg(new TDistanceDlg(owner)),
      NPotlDlg(new TNPotlDlg(owner)),
      PairPotlDlg(new TPairPotlDlg(owner)),
      ScatterForm(new halvern::TScatterForm(kHelpProgram, owner)) {
    ShareTargetName(*DistanceDlg, *NPotlDlg);
}

void ToolWindows::show(UtilityWindow which) const {
    QWidget* window = nullptr;
    switch (which) {
        case UtilityWindow::VelocityReckoner:
            window = ReckonForm;
            break;
        case UtilityWindow::ScatteringRelations:
            window = ScatterForm;
            break;
        case UtilityWindow::CrystalAxes:
            window = AxesForm;
            break;
        case UtilityWindow::PairPotential:
            window = PairPotlDlg;
            break;
    }
    halvern::PresentWindow(window);
}

}  // namespace velkor

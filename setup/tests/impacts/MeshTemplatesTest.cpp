// The impact-mesh templates of the help page against the targets the generators build: each
// template's rectangle is bounded by symmetries of the whole crystal (mirror lines or a period)
// and by the nearest ones, and its numbers are those of the default element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "GeneratorTestSupport.h"
#include "files/FileSafety.h"
#include "impacts/ImpactMesh.h"

namespace velkor {
namespace {

// How the template's rectangle repeats across an edge: mirror lines at 0 and at the range's end,
// a period of the range, or (in y) a period that also moves half a row along x.
enum class Edge { Mirror, Period, ShiftedPeriod };

struct TemplateCase {
    const char* target;  // the row's first cell
    const char* command;
    long double a;  // the default record's lattice constant (a1 for hcp)
    Edge x, y;
};

constexpr TemplateCase kCases[] = {
    {"Face-centred cubic (100)", "Fcc100Click", 3.6147L, Edge::Mirror, Edge::Mirror},
    {"Face-centred cubic (110)", "Fcc110Click", 3.6147L, Edge::Mirror, Edge::Mirror},
    {"Face-centred cubic (111)", "Fcc111Click", 3.6147L, Edge::Mirror, Edge::ShiftedPeriod},
    {"Body-centred cubic (100)", "Bcc100Click", 3.1650L, Edge::Mirror, Edge::Mirror},
    {"Body-centred cubic (110)", "Bcc110Click", 3.1650L, Edge::Mirror, Edge::Mirror},
    {"Diamond (100)", "Dia100Click", 5.4305L, Edge::Mirror, Edge::Mirror},
    {"Diamond (110)", "Dia110Click", 5.4305L, Edge::Period, Edge::Mirror},
    {"Diamond (111)", "Dia111Click", 5.4305L, Edge::Mirror, Edge::ShiftedPeriod},
    {"Hexagonal (0001)", "Hex111Click", 3.312L, Edge::Mirror, Edge::ShiftedPeriod},
    {"Rocksalt (100)", "N100Surface3Click", 5.6402L, Edge::Mirror, Edge::Mirror},
    {"Sphalerite (100)", "N100surface5Click", 5.6534L, Edge::Mirror, Edge::Mirror},
    {"Sphalerite (110)", "N110surface4Click", 5.6534L, Edge::Period, Edge::Mirror},
};

// The cells of every data row of the page's table, by the row's first cell.
std::map<std::string, std::vector<std::string>> TemplateRows() {
    std::string html;
    halvern::ReadFileBytes(HALVERN_HELP_DIR "velkor/503.html", html);
    const std::regex rowPattern("<tr>([\\s\\S]*?)</tr>"), cellPattern("<td>([\\s\\S]*?)</td>");
    std::map<std::string, std::vector<std::string>> rows;
    for (std::sregex_iterator r(html.begin(), html.end(), rowPattern), end; r != end; ++r) {
        const std::string row = (*r)[1];
        std::vector<std::string> cells;
        for (std::sregex_iterator c(row.begin(), row.end(), cellPattern); c != end; ++c)
            cells.push_back((*c)[1]);
        if (!cells.empty()) rows[cells[0]] = cells;
    }
    return rows;
}

// "0.35355 a" is 0.35355, "a" is 1.
long double Fraction(const std::string& cell) {
    return cell.front() == 'a' ? 1.0L : std::stold(cell);
}

// x' = sx x + tx, y' = sy y + ty: a mirror line parallel to an axis, or a shift.
struct Isometry {
    long double sx, tx, sy, ty;
};
Isometry MirrorX(long double at) {
    return {-1, 2 * at, 1, 0};
}
Isometry MirrorY(long double at) {
    return {1, 0, -1, 2 * at};
}
Isometry Shift(long double dx, long double dy) {
    return {1, dx, 1, dy};
}

// How many atoms near the surface normal through the origin, with their images near it too, the
// isometry takes onto atoms of the same species at the same depth; -1 when it misses one. Within
// 12 A every generated crystallite of 13 x 13 sites is whole.
int MatchedAtoms(const std::vector<TTargetAtom>& atoms, const Isometry& m) {
    constexpr long double kNear = 12, kSame = 1e-3L;
    int matched = 0;
    for (const TTargetAtom& atom : atoms) {
        const long double x = m.sx * atom.x + m.tx, y = m.sy * atom.y + m.ty;
        if (std::hypot(atom.x, atom.y) > kNear || std::hypot(x, y) > kNear) continue;
        if (std::none_of(atoms.begin(), atoms.end(), [&](const TTargetAtom& other) {
                return other.AtomicNumber == atom.AtomicNumber &&
                       std::fabs(other.z - atom.z) < kSame && std::fabs(other.x - x) < kSame &&
                       std::fabs(other.y - y) < kSame;
            }))
            return -1;
        ++matched;
    }
    return matched;
}

// The symmetries that repeat a w x h rectangle over the surface, and those that would halve it
// (a shifted period that is a straight one too would make the rectangle twice the cell).
void EdgeSymmetries(Edge x, Edge y, long double w, long double h, std::vector<Isometry>& repeat,
                    std::vector<Isometry>& halve) {
    if (x == Edge::Mirror)
        repeat.insert(repeat.end(), {MirrorX(0), MirrorX(w)});
    else
        repeat.push_back(Shift(w, 0));
    halve.push_back(x == Edge::Mirror ? MirrorX(w / 2) : Shift(w / 2, 0));
    if (y == Edge::Mirror)
        repeat.insert(repeat.end(), {MirrorY(0), MirrorY(h)});
    else
        repeat.push_back(Shift(y == Edge::ShiftedPeriod ? w : 0, h));
    halve.push_back(y == Edge::Mirror          ? MirrorY(h / 2)
                    : y == Edge::ShiftedPeriod ? Shift(0, h)
                                               : Shift(0, h / 2));
}

class MeshTemplates : public test::GeneratorTest {};

TEST_F(MeshTemplates, EveryTargetHasATemplateBoundedByItsNearestSymmetries) {
    const auto rows = TemplateRows();
    ASSERT_EQ(rows.size(), LatticeCommands().size());
    for (const TemplateCase& c : kCases) {
        SCOPED_TRACE(c.target);
        const auto row = rows.find(c.target);
        ASSERT_NE(row, rows.end());
        ASSERT_EQ(row->second.size(), 10u);
        const std::vector<std::string>& cells = row->second;
        const long double w = std::stold(cells[5]), h = std::stold(cells[6]);
        EXPECT_NEAR(Fraction(cells[1]) * c.a, w, 1e-4L);
        EXPECT_NEAR(Fraction(cells[2]) * c.a, h, 1e-4L);
        EXPECT_EQ(cells[3], "90");
        const TMeshLayout layout{{0, static_cast<double>(w), 0, static_cast<double>(h)},
                                 std::stoi(cells[7]),
                                 std::stoi(cells[8]),
                                 90};
        EXPECT_EQ(WalkImpactMesh(layout, [](double, double) { return true; }),
                  std::stoll(cells[9]));

        const test::TargetFile file = generateAndRead(c.command, {6, 6, 4});
        ASSERT_TRUE(file.problems.empty()) << file.problems.front();
        std::vector<Isometry> repeat, halve;
        EdgeSymmetries(c.x, c.y, w, h, repeat, halve);
        for (const Isometry& symmetry : repeat) EXPECT_GT(MatchedAtoms(file.atoms, symmetry), 100);
        for (const Isometry& smaller : halve) EXPECT_EQ(MatchedAtoms(file.atoms, smaller), -1);
    }
}

}  // namespace
}  // namespace velkor

#pragma once

#include <QList>

/// The arrangements of the year page's twelve month blocks, and the choice among them.
namespace YearLayout {

struct Layout {
    int columns = 0;
    int rows = 0;

    friend bool operator==(const Layout&, const Layout&) = default;
};

/// 3 × 4, 4 × 3 and 6 × 2 columns × rows, in the order ties are decided.
const QList<Layout>& layouts();

/// The layout whose columns / rows lies closest to width / height; the earlier one on a tie.
Layout choose(double width, double height, const QList<Layout>& candidates = layouts());

/// Whether the year's cell of `day` (inside its month) wears the today circle: the real today,
/// or in demo mode 5 May.
bool isToday(int year, int month, int day, bool demo, int todayYear, int todayMonth, int todayDay);

} // namespace YearLayout

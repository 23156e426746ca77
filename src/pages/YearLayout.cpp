#include "pages/YearLayout.h"

#include <cmath>

namespace YearLayout {

const QList<Layout>& layouts()
{
    static const QList<Layout> table{{3, 4}, {4, 3}, {6, 2}};
    return table;
}

Layout choose(double width, double height, const QList<Layout>& candidates)
{
    if (candidates.isEmpty())
        return {};
    const double ratio = height > 0 ? width / height : 0;
    Layout best = candidates.first();
    double bestDistance = std::abs(double(best.columns) / best.rows - ratio);
    for (const Layout& l : candidates) {
        const double distance = std::abs(double(l.columns) / l.rows - ratio);
        // Strictly closer only: a tie keeps the earlier entry. The margin keeps rounding in
        // the doubles of ratios such as 25/24 and 13/6 from deciding a tie.
        if (distance < bestDistance - 1e-12) {
            best = l;
            bestDistance = distance;
        }
    }
    return best;
}

bool isToday(int year, int month, int day, bool demo, int todayYear, int todayMonth, int todayDay)
{
    if (demo)
        return month == 5 && day == 5;
    return year == todayYear && month == todayMonth && day == todayDay;
}

} // namespace YearLayout

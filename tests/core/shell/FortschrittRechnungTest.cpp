#include "core/shell/FortschrittRechnung.h"

#include <gtest/gtest.h>

namespace rinolux {
namespace {

TEST(FortschrittRechnungTest, AnteilUndBalken)
{
    // Two sections, second one half done: three quarters of the bar.
    EXPECT_DOUBLE_EQ(FortAnteil(2, 2, 100, 50), 0.75);
    EXPECT_EQ(FortBalkenBreite(168, FortAnteil(2, 2, 100, 50)), 126);
    EXPECT_EQ(FortProzentText(0.75), QStringLiteral("  75,0 %"));
    // Without a count the section counts as reached.
    EXPECT_DOUBLE_EQ(FortAnteil(1, 4, 0, 0), 0.25);
    // Zero sections never divide by zero; overshooting counts stay on the bar.
    EXPECT_DOUBLE_EQ(FortAnteil(1, 0, 10, 5), 0.0);
    EXPECT_DOUBLE_EQ(FortAnteil(3, 2, 10, 50), 1.0);
    EXPECT_DOUBLE_EQ(FortAnteil(0, 2, 10, -5), 0.0);
    EXPECT_EQ(FortBalkenBreite(168, 7.0), 168);
}

TEST(FortschrittRechnungTest, Marke)
{
    EXPECT_EQ(FortMarkePosition(168, 40, 0, 0), 40);
    EXPECT_EQ(FortMarkePosition(168, 40, 10, -1), 0);
    EXPECT_EQ(FortMarkePosition(168, 40, 4, 1), 42);
    // The line is drawn one left of the marker, so 0 or less is off the bar.
    EXPECT_LE(FortMarkePosition(168, 40, -4711, 5), 0);
}

TEST(FortschrittRechnungTest, Titel)
{
    EXPECT_EQ(FortTitelText(0.0), QStringLiteral(" |''''''''''  0,0 %"));
    EXPECT_EQ(FortTitelText(0.5), QStringLiteral(" '''''|'''''  50,0 %"));
    EXPECT_EQ(FortTitelText(1.0), QStringLiteral(" '''''''''''|  100,0 %"));
}

TEST(FortschrittRechnungTest, ZaehlungVoll)
{
    struct Fall
    {
        qint64 gesamt1, erledigt1, gesamt2, erledigt2;
        bool voll;
    };
    const Fall faelle[] = {
        {1000, 1000, 1000, 1000, true},  // a loop of FortSchritte at its end
        {1000, 999, 1000, 999, false},
        {1000, 1000, 0, 0, true},        // outer count only: the rows of a carry-out
        {1000, 7, 0, 0, false},          // an empty inner count completes nothing
        {1, 1, 1, 1, true},              // FortAbschnittMax, Fort100
        {1, 0, 1, 0, false},             // the start of a section
        {20, 5, 4096, 4096, false},      // the last bytes of the 5th of 20 files
        {20, 20, 4096, 4096, true},      // ... of the last file
        {20, 20, 4096, 100, false},
        {0, 0, 0, 0, false},             // nothing counted
        {-4711, 3, 10, 10, true},        // no marker: the inner count decides
        {10, 30, 10, 30, false},         // overshooting is no completion
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(FortZaehlungVoll(f.gesamt1, f.erledigt1, f.gesamt2, f.erledigt2), f.voll)
            << f.gesamt1 << " " << f.erledigt1 << " " << f.gesamt2 << " " << f.erledigt2;
}

TEST(FortschrittRechnungTest, MeldungWirdAusgeduennt)
{
    int n = 0;
    for (qint64 z = 0; z <= 1000; ++z)
        n += FortMeldungZeigen(z) ? 1 : 0;
    EXPECT_EQ(n, 135);
    EXPECT_TRUE(FortMeldungZeigen(10045));
    EXPECT_FALSE(FortMeldungZeigen(10041));
    EXPECT_TRUE(FortMeldungZeigen(-41));
    EXPECT_FALSE(FortMeldungZeigen(-1));
}

} // namespace
} // namespace rinolux

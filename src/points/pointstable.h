#pragma once

#include <string>
#include <vector>

struct PointsRow {
    std::string PositionLabel; // nothing interprets it; places are named by row order
    std::string PointsText;    // exactly as read, never converted
};

// The points system of the season being built: one row per finishing position plus the points
// for pole position and for the fastest lap, both kept within 0..50.
class PointsTable {
  public:
    std::vector<PointsRow> Rows;

    int PolePositionPoints() const { return pole_; }
    int FastestLapPoints() const { return fastestLap_; }
    void SetPolePositionPoints(long long value) { pole_ = Clamp(value); }
    void SetFastestLapPoints(long long value) { fastestLap_ = Clamp(value); }

    static constexpr int MinPoints = 0;
    static constexpr int MaxPoints = 50;

  private:
    static int Clamp(long long value) {
        return value < MinPoints ? MinPoints : value > MaxPoints ? MaxPoints : int(value);
    }
    int pole_ = 0;
    int fastestLap_ = 0;
};

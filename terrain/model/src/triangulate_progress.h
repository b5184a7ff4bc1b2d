#pragma once
// A pass of the triangulation over the database's points: its status text
// and progress caption, the bar moved once per hundredth of the points.

class TriangulateProgress {
public:
    explicit TriangulateProgress(long total) { SetTotal(total); }
    void SetTotal(long total);
    // Shows text on the status line and as the bar's caption; counts from 0.
    void Begin(const char* text);
    // Counts one point.
    void Step();
    long Count() const { return m_count; }
    // Clears the bar and the status line.
    static void End();

private:
    long m_total = 0;
    long m_step = 1;
    long m_count = 0;
};

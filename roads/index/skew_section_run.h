#pragma once
// One run of skew sections: each chainage the alignment inserted given its
// ground, the span of the chainages inserted kept, and then the span given
// its vertical levels, edge levels and template and opened in the section
// editor, the design file's [Vazuv] Range as it was afterwards.

class SkewSectionRun {
public:
    // The chainage the insertion returned (kNoSkewSection: none) taken into
    // the span and given its ground; false, told with the chainage, when
    // its ground could not be extracted. The road is open.
    bool Take(double chainage);
    // The levels, edges and template over the span (none taken: a span
    // with no chainage in it), and on a template applied the section
    // editor at the first chainage taken. templatePrompt is the road
    // prompt of the template step.
    void Finish(const char* templatePrompt) const;

    double Smallest() const { return m_smallest; }
    double Largest() const { return m_largest; }

private:
    double m_smallest = 2147483647.0;
    double m_largest = -2147483647.0;
};

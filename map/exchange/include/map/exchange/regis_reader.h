#pragma once
// A Regis feature file read feature by feature: each end line hands over
// the feature it ends, with its points as stored longitude and latitude.
// Lines are read whole, however long. The database's conversion of map
// coordinates and the growth of the point buffer come from the caller.

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "cad/base/cad_pt.h"

struct RegisFeature {
    std::string name, description, keyText;
    std::vector<_CadPt> points;  // longitude, latitude
    // The last text line's text and angle; they stay from feature to
    // feature until a text line replaces them or the caller clears them.
    bool hasText = false;
    std::string text;
    int angle = 0;
    int headerLine = 0;
};

class RegisReader {
public:
    // Map coordinates of a mode 1 file to longitude and latitude.
    using ToLonLat = std::function<void(double x, double y, double& longitude, double& latitude)>;
    // Makes room for that many points; false when there can be none.
    using FitPoints = std::function<bool(std::size_t count)>;

    enum class Step {
        Feature,  // an end line: Feature() holds the feature it ends
        Notice,   // a line passed over (Message()); reading goes on
        Refused,  // a feature not taken (Message()); reading goes on
        Stop,     // a damaged line (Message()); reading ends
        End,      // the end of the file
    };

    // path: only for the messages.
    RegisReader(std::istream& in, std::string path, ToLonLat toLonLat, FitPoints fit);

    // The first line; false when it does not begin with "G".
    bool ReadHeader();
    Step Next();

    const RegisFeature& Feature() const { return m_feature; }
    // The name of the feature the last line belonged to, empty outside one.
    const std::string& OpenFeatureName() const { return m_openName; }
    const std::string& Message() const { return m_message; }
    int Line() const { return m_line; }
    int Mode() const { return m_mode; }
    // At least one point line was read.
    bool PointRead() const { return m_pointRead; }
    void ClearText() { m_feature.hasText = false; }

private:
    // The mode's point forms exist only for 1, 2 and 3.
    bool ModeKnown() const { return m_mode >= 1 && m_mode <= 3; }
    Step Header(const std::string& line);
    Step Point(const std::string& line);
    Step EndLine();
    Step Stop(std::string message);

    std::istream& m_in;
    std::string m_path;
    ToLonLat m_toLonLat;
    FitPoints m_fit;
    RegisFeature m_feature;
    std::string m_openName;
    bool m_open = false;  // a feature header read and not yet ended
    std::string m_message;
    int m_line = 0;
    int m_mode = 0;
    bool m_pointRead = false;
};

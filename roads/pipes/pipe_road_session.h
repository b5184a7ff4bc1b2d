#pragma once
// The road file held open for a long pipe operation (a generator's walk,
// the invert levels), the pipe control told so; closed again when it goes.

class CPipeControl;

class PipeRoadSession {
public:
    explicit PipeRoadSession(CPipeControl& control);
    ~PipeRoadSession();
    PipeRoadSession(const PipeRoadSession&) = delete;
    PipeRoadSession& operator=(const PipeRoadSession&) = delete;

    bool IsOpen() const { return m_open; }

private:
    CPipeControl& m_control;
    bool m_open;
};

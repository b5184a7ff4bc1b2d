#pragma once
// The settings keys the Helmert parameter and the adjustment settings runners
// read before their dialogs open and the dialogs write back on OK.

// The user's Helmert transformation: source and destination origins and the
// two constants, [Helmert] Parameters of the program defaults.
struct HelmertParameters {
    double sourceY = 0;
    double sourceX = 0;
    double targetY = 0;
    double targetX = 0;
    double a = 0;
    double b = 0;
};

// Each value missing from the key reads as 0.
HelmertParameters surveyReadHelmertParameters();
void surveyWriteHelmertParameters(const HelmertParameters& parameters);
// 1 with *transform the transformation of the parameters (the caller frees
// it); 0 with it null when it could not be made.
int surveyCreateHelmertTransform(const HelmertParameters& parameters, void** transform);

// The accuracies a control network or traverse adjustment weighs its
// observations by and the closure it accepts, [Network Adjustment] Settings
// of the project.
struct NetAdjustSettings {
    // Seconds of arc, whole seconds in the key.
    double directionAccuracy = 0;
    // Metres.
    double distanceAccuracy = 0;
    double acceptableClosure = 0;
};

// 5 seconds, 0.004 and 0.001 metres for values the key lacks, and all three
// without a project.
NetAdjustSettings surveyReadNetAdjustSettings();
// Dropped without a project.
void surveyWriteNetAdjustSettings(const NetAdjustSettings& settings);

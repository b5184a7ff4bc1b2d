// Rows of the road commands.

#include "command_table_groups.h"
#include "roads/horizontal_graphical.h"
#include "roads/horizontal_tools.h"
#include "roads/chainage_equation.h"
#include "roads/kerb_paths.h"
#include "roads/road_alignment_review.h"
#include "roads/road_ceaser.h"
#include "roads/road_coordination.h"
#include "roads/road_expert.h"
#include "roads/road_earthworks.h"
#include "roads/road_edges.h"
#include "roads/road_files.h"
#include "roads/road_index.h"
#include "roads/road_index_records.h"
#include "roads/road_index_updates.h"
#include "roads/road_kerbs.h"
#include "roads/road_moss.h"
#include "roads/road_old_import.h"
#include "roads/intersections.h"
#include "roads/road_pipes.h"
#include "roads/road_rehab.h"
#include "roads/road_section_exchange.h"
#include "roads/road_section_tables.h"
#include "roads/road_section_wizard.h"
#include "roads/road_sections.h"
#include "roads/road_setout.h"
#include "roads/road_sight_check.h"
#include "roads/road_skew_sections.h"
#include "roads/road_solidify.h"
#include "roads/road_template_editor.h"
#include "roads/road_template_paths.h"
#include "roads/road_tracks.h"
#include "roads/road_vertical.h"
#include "roads/speed_profile.h"
#include "roads/string_intersections.h"
#include "roads/vertical_criteria.h"

using enum tCommandModule;

// All rows belong to the module kVazuv and have a handler. Related commands mostly share the start
// of their word, such as ROADSECTION, ROADHORIZONTAL, ROADVERTICAL, ROADEDGE, ROADAREAVOL,
// ROADPIPE and ROADINDEX, but lookup is by the whole word, so a prefix alone finds nothing. Words
// and handlers can differ: ROADEDGEADDAUXLANE runs AddAuxilaryLane and ROADINDEXSETCHAINAGERECORD
// runs roadIndexSetChainageField. The words are what menus and typed lines use, so renaming a
// handler leaves them working, while changing a word breaks the lines that hold it.
// ROADCROSSEXTRACT and ROADCROSSTRANSLATE are not here but among the survey rows, with terrain
// handlers.
constexpr tCommandRow kRoadCommandRows[] = {
    {"ROADSECTIONFILE", roadSectionFile, kVazuv, "roadSectionFile"},
    {"ROADIMPORTCROSS", roadImportCross, kVazuv, "roadImportCross"},
    {"ROADIMPORTCARDSCROSS", roadImportCardsCross, kVazuv, "roadImportCardsCross"},
    {"ROADIMPORTLONG", roadImportLong, kVazuv, "roadImportLong"},
    {"ROADIMPORTRD", roadImportRD, kVazuv, "roadImportRD"},
    {"ROADIMPORTMOSS", roadImportMOSS, kVazuv, "roadImportMOSS"},
    {"ROADEXPORTCROSS", roadExportCross, kVazuv, "roadExportCross"},
    {"ROADEXPORTCARDSCROSS", roadExportCardsCross, kVazuv, "roadExportCardsCross"},
    {"ROADEXPORTLONG", roadExportLong, kVazuv, "roadExportLong"},
    {"ROADEXPORTMOSS", roadExportMOSS, kVazuv, "roadExportMOSS"},
    {"ROADSECTIONGRAPHICALEDIT", roadSectionGraphicalEdit, kVazuv, "roadSectionGraphicalEdit"},
    {"ROADSECTIONGRAPHICALINSERTPOINT", roadSectionGraphicalInsertPoint, kVazuv, "roadSectionGraphicalInsertPoint"},
    {"ROADSECTIONGRAPHICALEDITPOINT", roadSectionGraphicalEditPoint, kVazuv, "roadSectionGraphicalEditPoint"},
    {"ROADSECTIONGRAPHICALDELETEPOINT", roadSectionGraphicalDeletePoint, kVazuv, "roadSectionGraphicalDeletePoint"},
    {"ROADSECTIONGRAPHICALMOVEPOINT", roadSectionGraphicalMovePoint, kVazuv, "roadSectionGraphicalMovePoint"},
    {"ROADSECTIONGRAPHICALAREA", roadSectionGraphicalArea, kVazuv, "roadSectionGraphicalArea"},
    {"ROADSECTIONGRAPHICALINTERSECTION", roadSectionGraphicalIntersection, kVazuv, "roadSectionGraphicalIntersection"},
    {"ROADSECTIONGRAPHICALGOTO", roadSectionGraphicalGoto, kVazuv, "roadSectionGraphicalGoto"},
    {"ROADSECTIONLINES", roadSectionLines, kVazuv, "roadSectionLines"},
    {"ROADSECTIONLIST", roadSectionList, kVazuv, "roadSectionList"},
    {"ROADSECTIONEDIT", roadSectionEdit, kVazuv, "roadSectionEdit"},
    {"ROADSECTIONELEVATIONINTERPOLATE", roadSectionElevationInterpolate, kVazuv, "roadSectionElevationInterpolate"},
    {"ROADSECTIONREMOVEPOINTS", roadSectionRemovePoints, kVazuv, "roadSectionRemovePoints"},
    {"ROADSECTIONTRANSFERPOINTS", roadSectionTransferPoints, kVazuv, "roadSectionTransferPoints"},
    {"ROADSECTIONABSOLUTECHANGE", roadSectionAbsoluteChange, kVazuv, "roadSectionAbsoluteChange"},
    {"ROADSECTIONEXPANDSHRINK", roadSectionExpandShrink, kVazuv, "roadSectionExpandShrink"},
    {"ROADSECTIONBOXDEDUCT", roadSectionBoxDeduct, kVazuv, "roadSectionBoxDeduct"},
    {"ROADSECTIONLAYERDEDUCT", roadSectionLayerDeduct, kVazuv, "roadSectionLayerDeduct"},
    {"ROADSOLIDIFYLAYERWORKS", roadSolidifyLayerworks, kVazuv, "roadSolidifyLayerworks"},
    {"ROADHORIZONTALEDITALIGNMENT", roadHorizontalEditAlignment, kVazuv, "roadHorizontalEditAlignment"},
    {"ROADHORIZONTALGRAPHICALINSERT", roadHorizontalGraphicalInsert, kVazuv, "roadHorizontalGraphicalInsert"},
    {"ROADHORIZONTALGRAPHICALDELETE", roadHorizontalGraphicalDelete, kVazuv, "roadHorizontalGraphicalDelete"},
    {"ROADHORIZONTALGRAPHICALEDIT", roadHorizontalGraphicalEdit, kVazuv, "roadHorizontalGraphicalEdit"},
    {"ROADHORIZONTALGRAPHICALMOVE", roadHorizontalGraphicalMove, kVazuv, "roadHorizontalGraphicalMove"},
    {"ROADHORIZONTALCOORDCHAINAGE", roadHorizontalCoordChainage, kVazuv, "roadHorizontalCoordChainage"},
    {"ROADHORIZONTALREVIEWALIGNMENT", roadHorizontalReviewAlignment, kVazuv, "roadHorizontalReviewAlignment"},
    {"ROADHORIZONTALCOORDINATE", roadHorizontalCoordinate, kVazuv, "roadHorizontalCoordinate"},
    {"ROADHORIZONTALJOINDATA", roadHorizontalJoinData, kVazuv, "roadHorizontalJoinData"},
    {"ROADHORIZONTALTANGENTDATA", roadHorizontalTangentData, kVazuv, "roadHorizontalTangentData"},
    {"ROADHORIZONTALPLACINGDATA", roadHorizontalPlacingData, kVazuv, "roadHorizontalPlacingData"},
    {"ROADHORIZONTALOFFSETCOORDS", roadHorizontalOffsetCoords, kVazuv, "roadHorizontalOffsetCoords"},
    {"ROADHORIZONTALFITCURVE", roadHorizontalFitCurve, kVazuv, "roadHorizontalFitCurve"},
    {"ROADHORIZONTALCOORDTOSURVEY", roadHorizontalCoordToSurvey, kVazuv, "roadHorizontalCoordToSurvey"},
    {"ROADHORIZONTALCOORDFROMSURVEY", roadHorizontalCoordFromSurvey, kVazuv, "roadHorizontalCoordFromSurvey"},
    {"ROADVERTICALEDITALIGNMENT", roadVerticalEditAlignment, kVazuv, "roadVerticalEditAlignment"},
    {"ROADVERTICALGRAPHICALINSERT", roadVerticalGraphicalInsert, kVazuv, "roadVerticalGraphicalInsert"},
    {"ROADVERTICALGRAPHICALDELETE", roadVerticalGraphicalDelete, kVazuv, "roadVerticalGraphicalDelete"},
    {"ROADVERTICALGRAPHICALEDIT", roadVerticalGraphicalEdit, kVazuv, "roadVerticalGraphicalEdit"},
    {"ROADVERTICALGRAPHICALMOVE", roadVerticalGraphicalMove, kVazuv, "roadVerticalGraphicalMove"},
    {"ROADVERTICALDESIGNCRITERIA", roadVerticalDesignCriteria, kVazuv, "roadVerticalDesignCriteria"},
    {"ROADVERTICALREVIEWALIGNMENT", roadVerticalReviewAlignment, kVazuv, "roadVerticalReviewAlignment"},
    {"ROADVERTICALABRIDGEDREVIEW", roadVerticalAbridgedReview, kVazuv, "roadVerticalAbridgedReview"},
    {"ROADVERTICALGENERATELEVELS", roadVerticalGenerateLevels, kVazuv, "roadVerticalGenerateLevels"},
    {"ROADVERTICALKVALUE", roadVerticalKValue, kVazuv, "roadVerticalKValue"},
    {"ROADVERTICALFITCURVE", roadVerticalFitCurve, kVazuv, "roadVerticalFitCurve"},
    {"ROADVERTICALCARRIAGEWAY", roadVerticalCarriageWay, kVazuv, "roadVerticalCarriageWay"},
    {"ROADVERTICALGROUNDLINES", roadVerticalGroundLines, kVazuv, "roadVerticalGroundLines"},
    {"ROADEDGEGRAPHICALINSERT", roadEdgeGraphicalInsert, kVazuv, "roadEdgeGraphicalInsert"},
    {"ROADEDGEGRAPHICALDELETE", roadEdgeGraphicalDelete, kVazuv, "roadEdgeGraphicalDelete"},
    {"ROADEDGEGRAPHICALEDIT", roadEdgeGraphicalEdit, kVazuv, "roadEdgeGraphicalEdit"},
    {"ROADEDGEGRAPHICALMOVE", roadEdgeGraphicalMove, kVazuv, "roadEdgeGraphicalMove"},
    {"ROADEDGEEDITSUPER", roadEdgeEditSuper, kVazuv, "roadEdgeEditSuper"},
    {"ROADEDGEREVIEWCONTROL", roadEdgeReviewControl, kVazuv, "roadEdgeReviewControl"},
    {"ROADEDGEGENERATELEVELS", roadEdgeGenerateLevels, kVazuv, "roadEdgeGenerateLevels"},
    {"ROADEDGELISTKERBS", roadEdgeListKerbs, kVazuv, "roadEdgeListKerbs"},
    {"ROADSPEEDPROFILE", RoadSpeedProfile, kVazuv, "RoadSpeedProfile"},
    {"ROADAUTOMATICDESIGN", RoadAutomaticDesign, kVazuv, "RoadAutomaticDesign"},
    {"ROADAREAVOLAPPLYTEMPLATE", roadAreaVolApplyTemplate, kVazuv, "roadAreaVolApplyTemplate"},
    {"ROADAREAVOLSETBATTERS", roadAreaVolSetBatters, kVazuv, "roadAreaVolSetBatters"},
    {"ROADAREAVOLDUMPAREA", roadAreaVolDumpArea, kVazuv, "roadAreaVolDumpArea"},
    {"ROADAREAVOLDAMAREA", roadAreaVolDamArea, kVazuv, "roadAreaVolDamArea"},
    {"ROADAREAVOLCONNECTEXTREMITIES", roadAreaVolConnectExtremities, kVazuv, "roadAreaVolConnectExtremities"},
    {"ROADAREAVOLADDTEMPLATE", roadAreaVolAddTemplate, kVazuv, "roadAreaVolAddTemplate"},
    {"ROADAREAVOLAUTOMATICOPTIMIZE", roadAreaVolAutomaticOptimize, kVazuv, "roadAreaVolAutomaticOptimize"},
    {"ROADAREAVOLMANUALOPTIMIZE", roadAreaVolManualOptimize, kVazuv, "roadAreaVolManualOptimize"},
    {"ROADAREAVOLROADRESERVES", roadAreaVolRoadReserves, kVazuv, "roadAreaVolRoadReserves"},
    {"ROADAREAVOLRECALCULATE", roadAreaVolRecalculate, kVazuv, "roadAreaVolRecalculate"},
    {"ROADAREAVOLRECALCULATEAREAS", roadAreaVolRecalculateAreas, kVazuv, "roadAreaVolRecalculateAreas"},
    {"ROADAREAVOLUSEINDEX", roadAreaVolUseIndex, kVazuv, "roadAreaVolUseIndex"},
    {"ROADAREAVOLMASSHAULVOLUME", roadAreaVolMassHaulVolume, kVazuv, "roadAreaVolMassHaulVolume"},
    {"ROADAREAVOLCUMULATIVEVOLUME", roadAreaVolCumulativeVolume, kVazuv, "roadAreaVolCumulativeVolume"},
    {"ROADAREAVOLLAYERWORKVOLUME", roadAreaVolLayerworkVolume, kVazuv, "roadAreaVolLayerworkVolume"},
    {"ROADAREAVOLKERBQUANTITIES", roadAreaVolKerbQuantities, kVazuv, "roadAreaVolKerbQuantities"},
    {"ROADPIPEEDITALIGNMENT", roadPipeEditAlignment, kVazuv, "roadPipeEditAlignment"},
    {"ROADPIPEGRAPHICALINSERT", roadPipeGraphicalInsert, kVazuv, "roadPipeGraphicalInsert"},
    {"ROADPIPEGRAPHICALDELETE", roadPipeGraphicalDelete, kVazuv, "roadPipeGraphicalDelete"},
    {"ROADPIPEGRAPHICALEDIT", roadPipeGraphicalEdit, kVazuv, "roadPipeGraphicalEdit"},
    {"ROADPIPEGRAPHICALMOVE", roadPipeGraphicalMove, kVazuv, "roadPipeGraphicalMove"},
    {"ROADPIPEGROUNDLINES", roadPipeGroundLines, kVazuv, "roadPipeGroundLines"},
    {"ROADPIPEREVIEWALIGNMENT", roadPipeReviewAlignment, kVazuv, "roadPipeReviewAlignment"},
    {"ROADPIPEAUTOMANHOLES", roadPipeAutoManholes, kVazuv, "roadPipeAutoManholes"},
    {"ROADPIPEAUTOLENGTHS", roadPipeAutoLengths, kVazuv, "roadPipeAutoLengths"},
    {"ROADPIPEPARALLELPIPES", roadPipeParallelPipes, kVazuv, "roadPipeParallelPipes"},
    {"ROADPIPEMANHOLEDATA", roadPipeManholeData, kVazuv, "roadPipeManholeData"},
    {"ROADPIPEINVERTLEVELS", roadPipeInvertLevels, kVazuv, "roadPipeInvertLevels"},
    {"ROADPIPETRENCHVOLUME", roadPipeTrenchVolume, kVazuv, "roadPipeTrenchVolume"},
    {"ROADINDEXLISTCHAINAGERECORDS", roadIndexListChainageRecords, kVazuv, "roadIndexListChainageRecords"},
    {"ROADINDEXEDITCHAINAGERECORD", roadIndexEditChainageRecord, kVazuv, "roadIndexEditChainageRecord"},
    {"ROADINDEXBATCHSWITCH", roadIndexBatchSwitch, kVazuv, "roadIndexBatchSwitch"},
    {"ROADINDEXLISTSURFACERECORDS", roadIndexListSurfaceRecords, kVazuv, "roadIndexListSurfaceRecords"},
    {"ROADINDEXEDITSURFACERECORD", roadIndexEditSurfaceRecord, kVazuv, "roadIndexEditSurfaceRecord"},
    {"ROADINDEXSETSURFACEFIELD", roadIndexSetSurfaceField, kVazuv, "roadIndexSetSurfaceField"},
    {"ROADINDEXTRANSFERSURFACEFIELDS", roadIndexTransferSurfaceFields, kVazuv, "roadIndexTransferSurfaceFields"},
    {"ROADINDEXBATTEREXTRACTION", roadIndexBatterExtraction, kVazuv, "roadIndexBatterExtraction"},
    {"ROADINDEXBATTERADJUSTMENT", roadIndexBatterAdjustment, kVazuv, "roadIndexBatterAdjustment"},
    {"ROADINDEXDELETECHAINAGE", roadIndexDeleteChainage, kVazuv, "roadIndexDeleteChainage"},
    {"ROADINDEXBATCHDELETE", roadIndexBatchDelete, kVazuv, "roadIndexBatchDelete"},
    {"ROADINDEXINSERTCHAINAGE", roadIndexInsertChainage, kVazuv, "roadIndexInsertChainage"},
    {"ROADINDEXBATCHINSERT", roadIndexBatchInsert, kVazuv, "roadIndexBatchInsert"},
    {"ROADCONSTRUCTIONPROFILEBATTERS", roadConstructionProfileBatters, kVazuv, "roadConstructionProfileBatters"},
    {"ROADCONSTRUCTIONOFFSETPOLES", roadConstructionOffsetPoles, kVazuv, "roadConstructionOffsetPoles"},
    {"ROADCONSTRUCTIONRELATIVEPOLES", roadConstructionRelativePoles, kVazuv, "roadConstructionRelativePoles"},
    {"ROADCONSTRUCTIONCROSSCHECK", roadConstructionCrossCheck, kVazuv, "roadConstructionCrossCheck"},
    {"ROADCONSTRUCTIONFULLTABLE", roadConstructionFullTable, kVazuv, "roadConstructionFullTable"},
    {"ROADCONSTRUCTIONCOMPARATIVETABLE", roadConstructionComparativeTable, kVazuv, "roadConstructionComparativeTable"},
    {"STRINGINTERSECTION", stringIntersection, kVazuv, "stringIntersection"},
    {"ROADINTERSECTIONNEW", roadIntersectionNew, kVazuv, "roadIntersectionNew"},
    {"ROADINTERSECTIONLOAD", roadIntersectionLoad, kVazuv, "roadIntersectionLoad"},
    {"ROADINTERSECTIONSAVE", roadIntersectionSave, kVazuv, "roadIntersectionSave"},
    {"ROADINTERSECTIONEDITLAYOUT", roadIntersectionEditLayout, kVazuv, "roadIntersectionEditLayout"},
    {"ROADINTERSECTIONEDITCURVES", roadIntersectionEditCurves, kVazuv, "roadIntersectionEditCurves"},
    {"ROADINTERSECTIONREVIEWLAYOUT", roadIntersectionReviewLayout, kVazuv, "roadIntersectionReviewLayout"},
    {"ROADINTERSECTIONCALCULATE", roadIntersectionCalculate, kVazuv, "roadIntersectionCalculate"},
    {"ROADINTERSECTIONCADDUMP", roadIntersectionCadDump, kVazuv, "roadIntersectionCadDump"},
    {"ROADINTERSECTIONCOORDINATE", roadIntersectionCoordinate, kVazuv, "roadIntersectionCoordinate"},
    {"ROADKERBEDITOR", roadKerbEditor, kVazuv, "roadKerbEditor"},
    {"ROADKERBPATHS", roadKerbPaths, kVazuv, "roadKerbPaths"},
    {"ROADTEMPLATEPATHS", roadTemplatePaths, kVazuv, "roadTemplatePaths"},
    {"ROADCHAINAGEEQUATION", roadChainageEquation, kVazuv, "roadChainageEquation"},
    {"ROADTEMPLATEEDITOR", roadTemplateEditor, kVazuv, "roadTemplateEditor"},
    {"ROADSETSUPERDEVELOPMENT", RoadSetSuperDevelopment, kVazuv, "RoadSetSuperDevelopment"},
    {"CALCDESIGNSPEED", CalcDesignSpeed, kVazuv, "CalcDesignSpeed"},
    {"ROADREHAB", DoRoadRehab, kVazuv, "DoRoadRehab"},
    {"ROADHORIZONTALTRACKGENERATE", roadHorizontalGenerateTrack, kVazuv, "roadHorizontalGenerateTrack"},
    {"ROADEDGESLAVESUPER", roadSlaveSuper, kVazuv, "roadSlaveSuper"},
    {"ROADEDGEADDAUXLANE", AddAuxilaryLane, kVazuv, "AddAuxilaryLane"},
    {"ROADAREAVOLAPPLYSTRTEMPLATE", roadAreaVolApplyStrTem, kVazuv, "roadAreaVolApplyStrTem"},
    {"ROADAREAVOLFOOTPRINT", roadAreaFootPrint, kVazuv, "roadAreaFootPrint"},
    {"ROADINDEXSETCHAINAGERECORD", roadIndexSetChainageField, kVazuv, "roadIndexSetChainageField"},
    {"ROADINDEXGRAPHICALINSERT", roadInsertSkewSection, kVazuv, "roadInsertSkewSection"},
    {"ROADINDEXINSERTFROMPIPES", roadInsertSkewSectionsFromPipes, kVazuv, "roadInsertSkewSectionsFromPipes"},
    {"DELSTRINGINTERSECTION", DeleteStringIntersection, kVazuv, "DeleteStringIntersection"},
    {"ROADEXPORTCEASER", ExportCeaser, kVazuv, "ExportCeaser"},
    {"ROADIMPORTCEASER", ImportCeaser, kVazuv, "ImportCeaser"},
    {"ROADCHECKSIGHTDISTANCE", SightDistanceCheck, kVazuv, "SightDistanceCheck"},
};

// CommandTable takes this group after the survey rows and before the sewer rows. A road word that
// also stood among the survey rows would replace the survey command, so a new word should be
// checked against the other groups first.
std::span<const tCommandRow> RoadCommandRows() {
    // The view points straight at the constant array and copies no row, so CommandTable can call
    // this twice and use the begin of one view with the end of the other.
    return kRoadCommandRows;
}

// Rows of the point database, survey and terrain commands.

#include "command_table_groups.h"
#include "database/points/site_display.h"
#include "shell/terrain_commands.h"
#include "survey/adjustments/control_reduce.h"
#include "survey/adjustments/error_figure.h"
#include "survey/adjustments/error_figure_graphic.h"
#include "survey/adjustments/heighting.h"
#include "survey/adjustments/helmert_transform.h"
#include "survey/adjustments/tache_reduce.h"
#include "survey/adjustments/traverse_reduce.h"
#include "survey/calculations/arc_parallel_commands.h"
#include "survey/calculations/double_polar_commands.h"
#include "survey/calculations/intersection_commands.h"
#include "survey/calculations/join_polar_commands.h"
#include "survey/calculations/placing_joins.h"
#include "survey/conversions/datum_transform.h"
#include "survey/conversions/distance_correction_commands.h"
#include "survey/conversions/drawing_text_points.h"
#include "survey/conversions/dxf_points.h"
#include "survey/conversions/geo_lo_commands.h"
#include "survey/conversions/goldfields_convert.h"
#include "survey/conversions/unit_conversion.h"
#include "survey/exchange/arcinfo_import.h"
#include "survey/exchange/ascii_point_import.h"
#include "survey/exchange/blk_import.h"
#include "survey/exchange/ceaser_export.h"
#include "survey/exchange/file_format.h"
#include "survey/exchange/geo_import.h"
#include "survey/exchange/line_imports.h"
#include "survey/exchange/modelmaker_import.h"
#include "survey/exchange/moss_export.h"
#include "survey/exchange/moss_import.h"
#include "survey/exchange/point_export.h"
#include "survey/exchange/survpro_import.h"
#include "survey/exchange/wild_export.h"
#include "survey/fieldbooks/control_book.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/level_book.h"
#include "survey/fieldbooks/level_reduce.h"
#include "survey/fieldbooks/section_book.h"
#include "survey/fieldbooks/section_reduce.h"
#include "survey/fieldbooks/tache_book.h"
#include "survey/fieldbooks/traverse_book.h"
#include "survey/points/point_compare.h"
#include "survey/points/point_duplicates.h"
#include "survey/points/point_edit_commands.h"
#include "survey/points/point_height_constant.h"
#include "survey/points/point_height_interpolation.h"
#include "survey/points/point_listings.h"
#include "survey/points/point_name_commands.h"
#include "survey/points/point_rotation.h"
#include "survey/points/point_screen.h"
#include "survey/points/surface_moves.h"
#include "terrain/auto_lines.h"
#include "terrain/break_lines.h"
#include "terrain/cad_to_dtm.h"
#include "terrain/coordinate_calcs.h"
#include "terrain/cross_sections.h"
#include "terrain/cross_translate.h"
#include "terrain/dam_volumes.h"
#include "terrain/database_maintenance.h"
#include "terrain/drainage.h"
#include "terrain/fences.h"
#include "terrain/fly_through.h"
#include "terrain/grid_contours.h"
#include "terrain/grid_volume_commands.h"
#include "terrain/isograde.h"
#include "terrain/line_of_sight.h"
#include "terrain/long_sections.h"
#include "terrain/model_validation.h"
#include "terrain/perspective_plot.h"
#include "terrain/point_edit.h"
#include "terrain/point_grids.h"
#include "terrain/point_identify.h"
#include "terrain/polygon_volume.h"
#include "terrain/polygons.h"
#include "terrain/strings_commands.h"
#include "terrain/surface_areas.h"
#include "terrain/tache_rays.h"
#include "terrain/terraces.h"
#include "terrain/terrain_dxf_export.h"
#include "terrain/tin_contours.h"
#include "terrain/triangulate.h"
#include "terrain/view3d_command.h"

using enum tCommandModule;

// The rows run by module: two for the point database, then survey, then terrain including the
// STRINGS words, and last eight of the shell module that start with TERRAIN. Two words may share a
// handler: ROADCROSSEXTRACT and TERRAINCROSSEXTRACT both run terrainCrossSectionExtract, and
// ROADCROSSTRANSLATE and TERRAINCROSSTRANSLATE both run terrainCrossSectionTranslate. A change to
// either handler thus shows in both commands. Many words differ from their handler, as
// SURVEYSCREEN runs surveyPointCompare while SURVEYAUTOSCREEN runs surveyPointScreenAuto. The
// handlers get no arguments, so each variant of a command, such as SURVEYLISTYX and SURVEYLISTYXZ,
// needs a row and a function of its own.
constexpr tCommandRow kSurveyCommandRows[] = {
    {"DTMJUMP", DTMJump, kDatabase, "DTMJump"},
    {"DTMSNAP", DTMSnap, kDatabase, "DTMSnap"},
    {"SURVEYIMPORTSERIAL", surveyImportSerial, kSurvey, "surveyImportSerial"},
    {"SURVEYIMPORTBLK", surveyImportBLK, kSurvey, "surveyImportBLK"},
    {"SURVEYIMPORTSTRINGS", surveyImportStrings, kSurvey, "surveyImportStrings"},
    {"SURVEYIMPORTMOSS", surveyImportMoss, kSurvey, "surveyImportMoss"},
    {"SURVEYIMPORTARCINFO", surveyImportArcInfo, kSurvey, "surveyImportArcInfo"},
    {"SURVEYIMPORTSURVPRO", surveyImportSurvPro, kSurvey, "surveyImportSurvPro"},
    {"SURVEYIMPORTMODELMAKER", surveyImportModelMaker, kSurvey, "surveyImportModelMaker"},
    {"SURVEYIMPORTMMAKEREXCHANGE", surveyImportMMakerExchange, kSurvey, "surveyImportMMakerExchange"},
    {"SURVEYEXPORTMOSS", surveyExportMoss, kSurvey, "surveyExportMoss"},
    {"SURVEYEXPORTMOSSSTR", surveyExportMossStr, kSurvey, "surveyExportMossStr"},
    {"SURVEYEXPORTWILD", surveyExportWild, kSurvey, "surveyExportWild"},
    {"SURVEYEXPORTCEASER", surveyExportCeaser, kSurvey, "surveyExportCeaser"},
    {"SURVEYEXPORTMMAKEREXCHANGE", surveyExportMMakerExchange, kSurvey, "surveyExportMMakerExchange"},
    {"SURVEYLISTAUTOYX", surveyListAutoYX, kSurvey, "surveyListAutoYX"},
    {"SURVEYLISTAUTOYXZ", surveyListAutoYXZ, kSurvey, "surveyListAutoYXZ"},
    {"SURVEYLISTYX", surveyListYX, kSurvey, "surveyListYX"},
    {"SURVEYLISTYXZ", surveyListYXZ, kSurvey, "surveyListYXZ"},
    {"SURVEYLISTYXC", surveyListYXC, kSurvey, "surveyListYXC"},
    {"SURVEYLISTYXZC", surveyListYXZC, kSurvey, "surveyListYXZC"},
    {"SURVEYLISTYXPC", surveyListYXPC, kSurvey, "surveyListYXPC"},
    {"SURVEYLISTYXZPC", surveyListYXZPC, kSurvey, "surveyListYXZPC"},
    {"SURVEYERRORFIGURE", surveyErrorFigure, kSurvey, "surveyErrorFigure"},
    {"SURVEYIMPORTYXZ", surveyImportAscii, kSurvey, "surveyImportAscii"},
    {"SURVEYIMPORTASCIIHGTS", surveyImportHeight, kSurvey, "surveyImportHeight"},
    {"SURVEYIMPORTBREAK", surveyImportBreaklines, kSurvey, "surveyImportBreaklines"},
    {"SURVEYIMPORTGEO", surveyImportGeoCoords, kSurvey, "surveyImportGeoCoords"},
    {"SURVEYEXPORTYXZ", surveyExportAscii, kSurvey, "surveyExportAscii"},
    {"SURVEYEDITPOINT", surveyPointEdit, kSurvey, "surveyPointEdit"},
    {"SURVEYENTERPOINT", surveyPointEnter, kSurvey, "surveyPointEnter"},
    {"SURVEYDELETEPOINT", surveyPointDelete, kSurvey, "surveyPointDelete"},
    {"SURVEYDELETEBATCH", surveyPointDeleteBatch, kSurvey, "surveyPointDeleteBatch"},
    {"SURVEYSCREEN", surveyPointCompare, kSurvey, "surveyPointCompare"},
    {"SURVEYAUTOSCREEN", surveyPointScreenAuto, kSurvey, "surveyPointScreenAuto"},
    {"SURVEYMANUALSCREEN", surveyPointScreenManual, kSurvey, "surveyPointScreenManual"},
    {"SURVEYROTATEPOINTS", surveyPointRotate, kSurvey, "surveyPointRotate"},
    {"SURVEYSURFACECHANGE", surveyPointLayerChange, kSurvey, "surveyPointLayerChange"},
    {"SURVEYSURFACEDUPLICATE", surveyDuplicateSurface, kSurvey, "surveyDuplicateSurface"},
    {"SURVEYNAMECHANGE", surveyPointNameChange, kSurvey, "surveyPointNameChange"},
    {"SURVEYNAMECONSTANT", surveyPointNameConstant, kSurvey, "surveyPointNameConstant"},
    {"SURVEYHGTCONSTANT", surveyPointHeightConstant, kSurvey, "surveyPointHeightConstant"},
    {"SURVEYHGTINTERPOLATE", surveyPointHeightInterpolation, kSurvey, "surveyPointHeightInterpolation"},
    {"SURVEYHGTDIFFERENCE", surveyPointHeightDifference, kSurvey, "surveyPointHeightDifference"},
    {"SURVEYREMOVEDUPLICATE", surveyPointRemoveDuplicates, kSurvey, "surveyPointRemoveDuplicates"},
    {"SURVEYCALCJOIN", surveyJoin, kSurvey, "surveyJoin"},
    {"SURVEYCALCPOLAR", surveyPolar, kSurvey, "surveyPolar"},
    {"SURVEYCALCRESECTION", surveyResection, kSurvey, "surveyResection"},
    {"SURVEYCALCINTERSECTION", surveyIntersection, kSurvey, "surveyIntersection"},
    {"SURVEYCALCTRILAT", surveyTrilateration, kSurvey, "surveyTrilateration"},
    {"SURVEYCALCARCLINEINT", surveyArcLineIntersect, kSurvey, "surveyArcLineIntersect"},
    {"SURVEYCALCPARALLEL", surveyParallelLineIntersect, kSurvey, "surveyParallelLineIntersect"},
    {"SURVEYCALCDOUBLEPOLAR", surveyDoublePolar, kSurvey, "surveyDoublePolar"},
    {"SURVEYCALCPLACINGJOIN", surveyPlacingJoins, kSurvey, "surveyPlacingJoins"},
    {"SURVEYHGTFORWARD", surveyHeightingForward, kSurvey, "surveyHeightingForward"},
    {"SURVEYHGTSIMUL", surveyHeightingSimultaneous, kSurvey, "surveyHeightingSimultaneous"},
    {"SURVEYHGTMEANELEV", surveyHeightingMean, kSurvey, "surveyHeightingMean"},
    {"SURVEYHGTTRAVERSE", surveyHeightingTraverse, kSurvey, "surveyHeightingTraverse"},
    {"SURVEYHELMERTINDIVIDUAL", surveyTransformIndividual, kSurvey, "surveyTransformIndividual"},
    {"SURVEYHELMERTGROUP", surveyTransformGroup, kSurvey, "surveyTransformGroup"},
    {"SURVEYVLKINDIVIDUAL", surveyVLKTransformIndividual, kSurvey, "surveyVLKTransformIndividual"},
    {"SURVEYVLKGROUP", surveyVLKTransformGroup, kSurvey, "surveyVLKTransformGroup"},
    {"SURVEYCONVGEOTOPO", surveyConvertGeoTopo, kSurvey, "surveyConvertGeoTopo"},
    {"SURVEYCONVGOLDFIELDS", surveyConvertGoldfields, kSurvey, "surveyConvertGoldfields"},
    {"SURVEYCONVDXF", surveyConvertDXF, kSurvey, "surveyConvertDXF"},
    {"SURVEYCONVTEXT", surveyConvertText, kSurvey, "surveyConvertText"},
    {"SURVEYCONVLOLO", surveyConvertLoLo, kSurvey, "surveyConvertLoLo"},
    {"SURVEYCONVLOLATLONG", surveyConvertLoLatLong, kSurvey, "surveyConvertLoLatLong"},
    {"SURVEYCONVLATLONGLO", surveyConvertLatLongLo, kSurvey, "surveyConvertLatLongLo"},
    {"SURVEYCONVTT", surveyConverttTCorrect, kSurvey, "surveyConverttTCorrect"},
    {"SURVEYCONVSEALEVEL", surveyConvertSeaLevelScale, kSurvey, "surveyConvertSeaLevelScale"},
    {"SURVEYCONVUNITS", surveyConvertUnit, kSurvey, "surveyConvertUnit"},
    {"SURVEYCONVUSERUNITS", surveyConvertUserUnit, kSurvey, "surveyConvertUserUnit"},
    {"SURVEYCONVCOORDS", surveyConvertCoord, kSurvey, "surveyConvertCoord"},
    {"SURVEYCONVUSERCOORDS", surveyConvertUserCoord, kSurvey, "surveyConvertUserCoord"},
    {"SURVEYTACHENEW", surveyNewTache, kSurvey, "surveyNewTache"},
    {"SURVEYTACHELOAD", surveyLoadTache, kSurvey, "surveyLoadTache"},
    {"SURVEYTACHESAVE", surveySaveTache, kSurvey, "surveySaveTache"},
    {"SURVEYTACHELIST", surveyListTache, kSurvey, "surveyListTache"},
    {"SURVEYTACHEREDUCE", surveyReduceTache, kSurvey, "surveyReduceTache"},
    {"SURVEYSECTIONNEW", surveyNewSection, kSurvey, "surveyNewSection"},
    {"SURVEYSECTIONLOAD", surveyLoadSection, kSurvey, "surveyLoadSection"},
    {"SURVEYSECTIONSAVE", surveySaveSection, kSurvey, "surveySaveSection"},
    {"SURVEYSECTIONLIST", surveyListSection, kSurvey, "surveyListSection"},
    {"SURVEYSECTIONREDUCE", surveyReduceSection, kSurvey, "surveyReduceSection"},
    {"SURVEYTRAVERSENEW", surveyNewTraverse, kSurvey, "surveyNewTraverse"},
    {"SURVEYTRAVERSELOAD", surveyLoadTraverse, kSurvey, "surveyLoadTraverse"},
    {"SURVEYTRAVERSESAVE", surveySaveTraverse, kSurvey, "surveySaveTraverse"},
    {"SURVEYTRAVERSELIST", surveyListTraverse, kSurvey, "surveyListTraverse"},
    {"SURVEYTRAVERSEFLAT", surveyReduceFlatTraverse, kSurvey, "surveyReduceFlatTraverse"},
    {"SURVEYTRAVERSESLOPE", surveyReduceSlopeTraverse, kSurvey, "surveyReduceSlopeTraverse"},
    {"SURVEYTRAVERSEFULL", surveyReduceFullTraverse, kSurvey, "surveyReduceFullTraverse"},
    {"SURVEYLEVELNEW", surveyNewLevel, kSurvey, "surveyNewLevel"},
    {"SURVEYLEVELLOAD", surveyLoadLevel, kSurvey, "surveyLoadLevel"},
    {"SURVEYLEVELSAVE", surveySaveLevel, kSurvey, "surveySaveLevel"},
    {"SURVEYLEVELLIST", surveyListLevel, kSurvey, "surveyListLevel"},
    {"SURVEYLEVELREDUCE", surveyReduceLevel, kSurvey, "surveyReduceLevel"},
    {"SURVEYERRORNEW", surveyNewErrorFigure, kSurvey, "surveyNewErrorFigure"},
    {"SURVEYERRORLOAD", surveyLoadErrorFigure, kSurvey, "surveyLoadErrorFigure"},
    {"SURVEYERRORSAVE", surveySaveErrorFigure, kSurvey, "surveySaveErrorFigure"},
    {"SURVEYERRORLIST", surveyListErrorFigure, kSurvey, "surveyListErrorFigure"},
    {"SURVEYERRORLEAST", surveyLeastSquares, kSurvey, "surveyLeastSquares"},
    {"SURVEYCONTROLNEW", surveyNewControl, kSurvey, "surveyNewControl"},
    {"SURVEYCONTROLLOAD", surveyLoadControl, kSurvey, "surveyLoadControl"},
    {"SURVEYCONTROLSAVE", surveySaveControl, kSurvey, "surveySaveControl"},
    {"SURVEYCONTROLLIST", surveyListControl, kSurvey, "surveyListControl"},
    {"SURVEYCONTROLREDUCE", surveyReduceControl, kSurvey, "surveyReduceControl"},
    {"SURVEYTOOLSFILE", surveyFileFormat, kSurvey, "surveyFileFormat"},
    {"SURVEYTOOLSVIEW", surveyViewAscii, kSurvey, "surveyViewAscii"},
    {"TERRAININSERTPOINT", terrainInsertPoint, kTerrain, "terrainInsertPoint"},
    {"TERRAINEDITPOINT", terrainEditPoint, kTerrain, "terrainEditPoint"},
    {"TERRAINDELETEPOINT", terrainDeletePoint, kTerrain, "terrainDeletePoint"},
    {"TERRAINMOVEPOINT", terrainMovePoint, kTerrain, "terrainMovePoint"},
    {"TERRAINIDPOINT", terrainIDPoint, kTerrain, "terrainIDPoint"},
    {"TERRAINLOCATEPOINT", terrainLocatePoint, kTerrain, "terrainLocatePoint"},
    {"TERRAINAUTOSUFFIX", terrainAutoSuffix, kTerrain, "terrainAutoSuffix"},
    {"TERRAINMARKBANKS", terrainMarkBanks, kTerrain, "terrainMarkBanks"},
    {"TERRAINPOLYTODTM", terrainPolyToDTM, kTerrain, "terrainPolyToDTM"},
    {"TERRAINSELPOLYTODTM", terrainSelPolyToDTM, kTerrain, "terrainSelPolyToDTM"},
    {"TERRAINMULTPOLYTODTM", terrainMultPolyToDTM, kTerrain, "terrainMultPolyToDTM"},
    {"TERRAINFENCECLIP", terrainFenceClip, kTerrain, "terrainFenceClip"},
    {"TERRAINFENCEDEFINE", terrainFenceDefine, kTerrain, "terrainFenceDefine"},
    {"TERRAINFENCEREMOVE", terrainFenceRemove, kTerrain, "terrainFenceRemove"},
    {"TERRAINPOLYFENCEDEFINE", terrainPolyFenceDefine, kTerrain, "terrainPolyFenceDefine"},
    {"TERRAINPOLYFENCEREMOVE", terrainPolyFenceRemove, kTerrain, "terrainPolyFenceRemove"},
    {"TERRAINPOLYGONAREA", terrainPolygonArea, kTerrain, "terrainPolygonArea"},
    {"TERRAINADDBREAKLINE", terrainAddBreakLine, kTerrain, "terrainAddBreakLine"},
    {"TERRAINCONVERTBREAKFEATURE", terrainConvertBreakFeature, kTerrain, "terrainConvertBreakFeature"},
    {"TERRAINCONVERTFEATUREBREAK", terrainConvertFeatureBreak, kTerrain, "terrainConvertFeatureBreak"},
    {"TERRAINADDFEATURELINE", terrainAddFeatureLine, kTerrain, "terrainAddFeatureLine"},
    {"TERRAINVALIDATEMODEL", terrainValidateModel, kTerrain, "terrainValidateModel"},
    {"TERRAINDAMVOLUME", terrainDamVolume, kTerrain, "terrainDamVolume"},
    {"TERRAINTERRACETOP", terrainTerraceTop, kTerrain, "terrainTerraceTop"},
    {"TERRAINTERRACEMERGE", terrainTerraceMerge, kTerrain, "terrainTerraceMerge"},
    {"TERRAINTERRACEVOLUME", terrainTerraceVolume, kTerrain, "terrainTerraceVolume"},
    {"TERRAINPOINTGRID", terrainPointGrid, kTerrain, "terrainPointGrid"},
    {"TERRAINPOINTDEBUGGRID", terrainPointDebugGrid, kTerrain, "terrainPointDebugGrid"},
    {"TERRAINDRAINAGEFLOWDIR", terrainDrainageFlowDir, kTerrain, "terrainDrainageFlowDir"},
    {"TERRAINDRAINAGENETWORK", terrainDrainageNetwork, kTerrain, "terrainDrainageNetwork"},
    {"TERRAINLINEOFSIGHT", terrainLineOfSight, kTerrain, "terrainLineOfSight"},
    {"TERRAIN3DVIEW", terrain3DView, kTerrain, "terrain3DView"},
    {"TERRAIN3DPATH", terrain3DPath, kTerrain, "terrain3DPath"},
    {"TERRAIN3DPLOT", terrain3DPlot, kTerrain, "terrain3DPlot"},
    {"TERRAINEXPORTDXF", terrainExportDXF, kTerrain, "terrainExportDXF"},
    {"STRINGSSELECT", stringsSelect, kTerrain, "stringsSelect"},
    {"STRINGSLONGSECTION", stringsLongSection, kTerrain, "stringsLongSection"},
    {"STRINGSQUERY", stringsQuery, kTerrain, "stringsQuery"},
    {"STRINGSDEFINE", stringsDefine, kTerrain, "stringsDefine"},
    {"STRINGSENTITIES", stringsEntities, kTerrain, "stringsEntities"},
    {"STRINGSPOLYLINE", stringsPolyline, kTerrain, "stringsPolyline"},
    {"STRINGSLONGEXTRACT", stringsLongExtract, kTerrain, "stringsLongExtract"},
    {"STRINGSDTM", stringsDtm, kTerrain, "stringsDtm"},
    {"STRINGSBANKS", stringsBanks, kTerrain, "stringsBanks"},
    {"STRINGSDELETE", stringsDelete, kTerrain, "stringsDelete"},
    {"STRINGSDRAG", stringsDrag, kTerrain, "stringsDrag"},
    {"STRINGSREHEIGHT", stringsReheight, kTerrain, "stringsReheight"},
    {"STRINGSVERTEXINSERT", stringsVertexInsert, kTerrain, "stringsVertexInsert"},
    {"STRINGSVERTEXINACTIVATE", stringsVertexInactivate, kTerrain, "stringsVertexInactivate"},
    {"STRINGSVERTEXMOVE", stringsVertexMove, kTerrain, "stringsVertexMove"},
    {"STRINGSVERTEXEDIT", stringsVertexEdit, kTerrain, "stringsVertexEdit"},
    {"STRINGSMULTIPLEINSERT", stringsMultipleInsert, kTerrain, "stringsMultipleInsert"},
    {"STRINGSVERTICALTAPER", stringsVerticalTaper, kTerrain, "stringsVerticalTaper"},
    {"STRINGSVERTICALGRADE", stringsVerticalGrade, kTerrain, "stringsVerticalGrade"},
    {"STRINGSCROSSFALL", stringsCrossfall, kTerrain, "stringsCrossfall"},
    {"STRINGSCOPY", stringsCopy, kTerrain, "stringsCopy"},
    {"STRINGSRECALC", stringsRecalc, kTerrain, "stringsRecalc"},
    {"TERRAININTERPPOINT", terrainInterpolatePoint, kTerrain, "terrainInterpolatePoint"},
    {"TERRAINPOLYCLIP", terrainPolygonClip, kTerrain, "terrainPolygonClip"},
    {"TERRAINPOLYCOPY", terrainPolygonCopy, kTerrain, "terrainPolygonCopy"},
    {"TERRAINDISPFENCE", terrainDisplayFences, kTerrain, "terrainDisplayFences"},
    {"TERRAINDISPPOLYFENCE", terrainDisplayPolyFences, kTerrain, "terrainDisplayPolyFences"},
    {"TERRAINDELBREAKLINE", terrainRemoveBreakLine, kTerrain, "terrainRemoveBreakLine"},
    {"TERRAINREMOVEBREAKLINES", terrainRemoveAllBreakLine, kTerrain, "terrainRemoveAllBreakLine"},
    {"TERRAINDELFEATURELINE", terrainRemoveFeatureLine, kTerrain, "terrainRemoveFeatureLine"},
    {"TERRAINREMOVEFEATURELINES", terrainRemoveAllFeatureLine, kTerrain, "terrainRemoveAllFeatureLine"},
    {"TERRAININTELLILINES", terrainAutoLines, kTerrain, "terrainAutoLines"},
    {"TERRAINTRIANGULATE", terrainSuperTriangulate, kTerrain, "terrainSuperTriangulate"},
    {"TERRAINCONTOURLINE", terrainContourLines, kTerrain, "terrainContourLines"},
    {"TERRAINCROSSEXTRACT", terrainCrossSectionExtract, kTerrain, "terrainCrossSectionExtract"},
    {"TERRAINCROSSTRANSLATE", terrainCrossSectionTranslate, kTerrain, "terrainCrossSectionTranslate"},
    {"TERRAINCROSSFAST", terrainCrossSectionFast, kTerrain, "terrainCrossSectionFast"},
    {"TERRAINLONGEXTRACT", terrainLongSectionExtract, kTerrain, "terrainLongSectionExtract"},
    {"TERRAINLONGSTRING", terrainLongSectionString, kTerrain, "terrainLongSectionString"},
    {"TERRAINLONGFAST", terrainLongSectionFast, kTerrain, "terrainLongSectionFast"},
    {"TERRAINLONGSTRINGCHG", terrainLongSectionStringChainage, kTerrain, "terrainLongSectionStringChainage"},
    {"TERRAINAREAPLAN", terrainLayerPlanArea, kTerrain, "terrainLayerPlanArea"},
    {"TERRAINAREASLOPE", terrainLayerSlopedArea, kTerrain, "terrainLayerSlopedArea"},
    {"TERRAINVOLUME", terrainLayerVolume, kTerrain, "terrainLayerVolume"},
    {"TERRAINAREASLOPECALC", terrainCalcSlopedArea, kTerrain, "terrainCalcSlopedArea"},
    {"TERRAINBANKDELETE", terrainTerraceDeleteBanks, kTerrain, "terrainTerraceDeleteBanks"},
    {"TERRAINBANKDRAG", terrainTerraceDynamicDrag, kTerrain, "terrainTerraceDynamicDrag"},
    {"TERRAINBANKFIXED", terrainTerraceFixedSlope, kTerrain, "terrainTerraceFixedSlope"},
    {"TERRAINBANKVARIABLE", terrainTerraceVariableSlope, kTerrain, "terrainTerraceVariableSlope"},
    {"TERRAINTERRACEDELGROUND", terrainTerraceDeleteGround, kTerrain, "terrainTerraceDeleteGround"},
    {"TERRAINGRIDVOL", terrainDtmGridVolumes, kTerrain, "terrainDtmGridVolumes"},
    {"TERRAINGRIDSINGLE", terrainDtmSingleLayer, kTerrain, "terrainDtmSingleLayer"},
    {"TERRAINGRIDGNDDES", terrainDtmGroundDesign, kTerrain, "terrainDtmGroundDesign"},
    {"TERRAINGRIDDIFF", terrainDtmGroundDesignDifference, kTerrain, "terrainDtmGroundDesignDifference"},
    {"TERRAINGRIDEXPORT", terrainDtmAscii, kTerrain, "terrainDtmAscii"},
    {"TERRAINGRIDCONTOUR", terrainDtmContour, kTerrain, "terrainDtmContour"},
    {"TERRAINGRIDDIFFCONTOUR", terrainDtmDatumContour, kTerrain, "terrainDtmDatumContour"},
    {"TERRAINGRIDPOLYVOLUME", terrainDtmPolygonVolume, kTerrain, "terrainDtmPolygonVolume"},
    {"TERRAINISOGRADE", terrainIsogradeLine, kTerrain, "terrainIsogradeLine"},
    {"TERRAINJOIN", terrainGraphicalJoin, kTerrain, "terrainGraphicalJoin"},
    {"TERRAINPOLAR", terrainGraphicalPolar, kTerrain, "terrainGraphicalPolar"},
    {"TERRAINRESECTION", terrainGraphicalResection, kTerrain, "terrainGraphicalResection"},
    {"TERRAINPARALLEL", terrainGraphicalParallelLine, kTerrain, "terrainGraphicalParallelLine"},
    {"TERRAINMIDPOINT", terrainGraphicalMidPoint, kTerrain, "terrainGraphicalMidPoint"},
    {"TERRAINLINELINE", terrainGraphicalIntersection, kTerrain, "terrainGraphicalIntersection"},
    {"TERRAINELEVATIONTRACK", terrainGraphicalHeights, kTerrain, "terrainGraphicalHeights"},
    {"TERRAINTACHERAYS", terrainGraphicalTacheRays, kTerrain, "terrainGraphicalTacheRays"},
    {"TERRAINLINESFROMCAD", terrainMappingLinesFromCad, kTerrain, "terrainMappingLinesFromCad"},
    {"TERRAINRESCALE", terrainRescaleDatabase, kTerrain, "terrainRescaleDatabase"},
    {"TERRAINREBUILD", terrainRebuildDatabase, kTerrain, "terrainRebuildDatabase"},
    {"TERRAINSTATS", terrainDbaseStats, kTerrain, "terrainDbaseStats"},
    {"STRINGSSELECTNAME", stringSelectName, kTerrain, "stringSelectName"},
    {"STRINGSRANGEEDIT", stringsHorizontalRangeEdit, kTerrain, "stringsHorizontalRangeEdit"},
    {"STRINGSRANGESLOPE", stringsHorizontalSlope, kTerrain, "stringsHorizontalSlope"},
    {"STRINGSRANGETAPER", stringsHorizontalTaper, kTerrain, "stringsHorizontalTaper"},
    {"STRINGSRANGEGRADE", stringsHorizontalGrade, kTerrain, "stringsHorizontalGrade"},
    {"STRINGSRANGE3PNTFIT", stringsHorizontal3PntFit, kTerrain, "stringsHorizontal3PntFit"},
    {"STRINGSRANGECURVE", stringsHorizontalCurve, kTerrain, "stringsHorizontalCurve"},
    {"ROADCROSSEXTRACT", terrainCrossSectionExtract, kTerrain, "terrainCrossSectionExtract"},
    {"ROADCROSSTRANSLATE", terrainCrossSectionTranslate, kTerrain, "terrainCrossSectionTranslate"},
    {"TERRAINVALIDATELINES", TerrainValidateLinesCommand, kShell, "TerrainValidateLinesCommand"},
    {"TERRAINSNAPMODE", TerrainSnapModeCommand, kShell, "TerrainSnapModeCommand"},
    {"TERRAINAUTOINTERP", TerrainAutoInterpCommand, kShell, "TerrainAutoInterpCommand"},
    {"TERRAINVIEWNAMES", TerrainViewNamesCommand, kShell, "TerrainViewNamesCommand"},
    {"TERRAINVIEWHEIGHTS", TerrainViewHeightsCommand, kShell, "TerrainViewHeightsCommand"},
    {"TERRAINVIEWLINES", TerrainViewLinesCommand, kShell, "TerrainViewLinesCommand"},
    {"TERRAINVIEWCONTOURS", TerrainViewContoursCommand, kShell, "TerrainViewContoursCommand"},
    {"TERRAINVIEWFILTER", TerrainViewFilterCommand, kShell, "TerrainViewFilterCommand"},
};

// Follows the general rows and precedes the road rows in CommandTable. Since the engine lets the
// later row win, the two ROADCROSS words here stay with their terrain handlers only as long as the
// road rows, and the groups after them, do not use the same words.
std::span<const tCommandRow> SurveyCommandRows() {
    // No row is copied here; CommandTable copies them once into its own vector, and the engine
    // reads them from there.
    return kSurveyCommandRows;
}

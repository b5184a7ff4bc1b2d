/*
 * Builds two lists of small text inputs, one of HALGN files and one of VERAT files, each input
 * paired with the rows a reader must give for it. Most inputs change one thing, such as a missing
 * record, a damaged number or a cut end. An empty row list stands for a file that gives no
 * alignment, so a damaged value must not leave part of a result behind. Both functions build their
 * list anew at each call, so callers share no state.
 */
#pragma once
// GENIO alignment files made by hand from the published record layout, with
// the rows the road's readers give each: the readers' tests and the fuzz
// target's seeds.

#include <string>
#include <vector>

// The text is a whole file, line ends included: some samples use CRLF and others LF. The rows are
// in order and keep their three decimals, so they can be compared as strings.
struct tGenioSample {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
};

// The first row holds the start chainage and the start point, the last row the end point, and the
// rows between are PIs with radius and transitions. In the first sample the straights stop at
// (80,0) and (100,20), yet the PI is their crossing at (100,0); RA=-150.0 gives 150.000 and
// TL=30.0 fills both transition fields.
inline std::vector<tGenioSample> tHandMadeHalgnFiles() {
    return {
        {"tangent points, an arc with its transition",
         "MOSS\r\nHALGN,X,X\r\n300,LB=MC4M,SC=50.000,CF=50.000,CE=10,TL=0.5\r\n"
         "301,1,SX,X1=0.0,Y1=0.0,X2=80.0,Y2=0.0\r\n301,2,RE,RA=-150.0,TL=30.0\r\n"
         "301,3,SX,X1=100.0,Y1=20.0,X2=100.0,Y2=90.0\r\n999\r\n",
         {",50.000,0.000,0.000,0.000,0.000,0.000", ",150.000,30.000,30.000,100.000,0.000,0.000",
          ",0.000,0.000,0.000,100.000,90.000,0.000"}},
        {"an angle point: a straight after a straight takes no arc",
         "HALGN,X,X\n300,LB=MC4M,SC=0.0\n301,1,SX,X1=0,Y1=0,X2=10,Y2=0\n301,2,LE,RA=90\n"
         "301,3,SX,X1=20,Y1=10,X2=20,Y2=30\n301,4,SX,X1=20,Y1=30,X2=40,Y2=50\n999\n",
         {",0.000,0.000,0.000,0.000,0.000,0.000", ",90.000,0.000,0.000,20.000,0.000,0.000",
          ",0.000,0.000,0.000,20.000,30.000,0.000", ",0.000,0.000,0.000,40.000,50.000,0.000"}},
        {"collinear straights join without a PI",
         "HALGN,X,X\n300,SC\n301,1,SX,X1=5,Y1=5,X2=15,Y2=15\n301,2,SX,X1=15,Y1=15,X2=30,Y2=30\n"
         "301,3,RE,RA=40\n301,4,SX,X1=30,Y1=30,X2=60,Y2=0\n",
         {",0.000,0.000,0.000,5.000,5.000,0.000", ",40.000,0.000,0.000,30.000,30.000,0.000",
          ",0.000,0.000,0.000,60.000,0.000,0.000"}},
        {"parallel straights side by side have no crossing",
         "HALGN,X,X\n300\n301,1,SX,X1=0,Y1=0,X2=10,Y2=0\n301,2,RE,RA=5\n301,3,SX,X1=10,Y1=10,X2=0,Y2=10\n",
         {",0.000,0.000,0.000,0.000,0.000,0.000", ",0.000,0.000,0.000,0.000,10.000,0.000"}},
        {"records before HALGN and after 999 are not the alignment's",
         "300,SC=7\n301,1,SX,X1=9,Y1=9,X2=8,Y2=8\nHALGN\n 300 ,LB=A,SC=1\n301,1,SX,X1=1,Y1=2,X2=3,Y2=4\n999\n"
         "301,2,SX,X1=3,Y1=4,X2=3,Y2=9\n",
         {",1.000,0.000,0.000,1.000,2.000,0.000", ",0.000,0.000,0.000,3.000,4.000,0.000"}},
        {"no HALGN line", "MOSS\n300,SC=1\n301,1,SX,X1=1,Y1=2,X2=3,Y2=4\n", {}},
        {"no 300 record", "HALGN,X\n3000,SC=1\n301,1,SX,X1=1,Y1=2,X2=3,Y2=4\n", {}},
        {"no straight", "HALGN,X\n300,SC=1\n301,1,RE,RA=40\n999\n", {}},
        {"empty", "", {}},
        {"a value that is no number spoils the file",
         "HALGN\n300,SC=0\n301,1,SX,X1=inf,Y1=1e999,X2=abc,Y2=-2\n",
         {}},
        {"a damaged start chainage", "HALGN\n300,LB=MC4M,SC=nan\n301,1,SX,X1=1,Y1=2,X2=3,Y2=4\n", {}},
        {"an arc without its radius",
         "HALGN\n300,SC=0\n301,1,SX,X1=0,Y1=0,X2=10,Y2=0\n301,2,LE,RA=\n301,3,SX,X1=20,Y1=10,X2=20,Y2=30\n",
         {}},
        {"a damaged transition",
         "HALGN\n300,SC=0\n301,1,SX,X1=0,Y1=0,X2=10,Y2=0\n301,2,LE,RA=9,TL=3x\n"
         "301,3,SX,X1=20,Y1=10,X2=20,Y2=30\n",
         {}},
        {"cut in its last straight",
         "MOSS\nHALGN,X,X\n300,LB=MC4M,SC=0.000\n301,1,SX,X1=0.0,Y1=0.0,X2=80.0,Y2=0.0\n301,2,RE,RA=150.0\n"
         "301,3,SX,X1=100.0,Y1=20.0,X2=10",
         {}},
    };
}

// The line after VERAT is a header and gives no row; rows then run up to 999, and what follows is
// ignored. A row has three fields: "20,5" gets 0.000 for its third and "30,6,50,extra" loses its
// fourth. Without the 999 there are no rows. The field "1O1" has a letter O in it, which empties
// the whole result.
inline std::vector<tGenioSample> tHandMadeVeratFiles() {
    return {
        {"missing fields read as 0",
         "VERAT,A,A\r\nMC4M,0,9,7=3\r\n10\r\n20,5\r\n30,6,50,extra\r\n999\r\n40,1\r\n",
         {"10.000,0.000,0.000", "20.000,5.000,0.000", "30.000,6.000,50.000"}},
        {"lines of blanks are no VPIs",
         "MOSS\nVERAT\nheader\n  \n1,2\n\n3,4\n999\n",
         {"1.000,2.000,0.000", "3.000,4.000,0.000"}},
        {"cut before its 999", "MOSS\nVERAT,A,A\nMC4M,0,30,7=3\n0,100\n15,102.5,20\n", {}},
        {"a field that is no number", "VERAT,A,A\nMC4M,0,9,7=2\n0,100\n9,1O1\n999\n", {}},
        {"no VERAT line", "MOSS\nHALGN,A,A\nMC4M\n1,2\n999\n", {}},
        {"VERAT at the end", "MOSS\nVERAT,A,A\n", {}},
        {"empty", "", {}},
    };
}

// Every caption of the tour, with its box and the places of its lines.
#pragma once

#include "demo/demo_pause.h"

namespace vurn::captions {

// The first half: the main screen, navigation, the maps, radar and the log.
inline constexpr Caption mainScreen{5, 5, 314, 50, {{{2, 9, "THIS IS YOUR MAIN SCREEN"},
                                                     {4, 4, "YOU ARE NOW IN THE CONTROL ROOM"},
                                                     {5, 5, "YOU MAY CONTROL ALL OPERATIONS"},
                                                     {6, 7, "OF THE SUBMARINE FROM HERE"}}}};
// Shown over the control room for 8000 polls; the chart is drawn only after this wait.
inline constexpr Caption navigation{5, 5, 314, 50, {{{3, 5, "NOW LET'S LOOK AT SOME NAVIGATION"},
                                                     {6, 5, "HERE IS THE MAIN CHART (KEY 'C')"}}}};
// The quadrant named here must agree with setDemoState, which puts the boat at 21000, 4100 in
// quadrant 5, and with the subtender's dot that showTourChart sets.
inline constexpr Caption chartDots{5, 5, 314, 50, {{{2, 2, "THIS IS THE CHART OF YOUR PATROL AREA"},
                                                    {4, 3, "YOU ARE THE GREEN DOT IN QUADRANT 5"},
                                                    {5, 5, "YOUR SUBTENDER IS IN QUADRANT 7"},
                                                    {6, 7, "ENEMY SHIPS ARE RED DOTS "}}}};
// The first line repeats chartDots word for word at the same place and in the same box, so the
// heading seems to stay while the lines below it change.
inline constexpr Caption closerLook{5, 5, 314, 50, {{{2, 2, "THIS IS THE CHART OF YOUR PATROL AREA"},
                                                     {4, 5, "WE CAN GET A CLOSER LOOK AT THE"},
                                                     {5, 6, "QUADRANT WE ARE IN BY CHECKING"},
                                                     {6, 5, "THE LOCAL QUADRANT MAP (KEY 'Q')"}}}};
// The box ends at 35 instead of 50, leaving more of the map in view. With text rows 8 pixels high,
// row 4 covers pixels 24 to 31 and still fits.
inline constexpr Caption quadrantMap{5, 5, 314, 35, {{{2, 5, "THIS IS THE MAP FOR QUADRANT 5"},
                                                      {3, 3, "THE DOTTED RED LINE REPRESENTS THE"},
                                                      {4, 5, "SHOALS SURROUNDING THE ISLAND"}}}};
// The last line has 37 characters from column 2, so it ends in column 38, at pixel 303.
inline constexpr Caption shoals{5, 5, 316, 35, {{{2, 4, "IF YOU ARE ON THE SURFACE THEN YOU"},
                                                 {3, 3, "WILL STOP WHEN YOU HIT THE RED LINES"},
                                                 {4, 2, "THE DEEPER YOU ARE THE SOONER YOU HIT"}}}};
// The map stays up behind this. runTourRadar then reads ten keys before its first pass, so extra
// presses made here are less likely to cut the radar short.
inline constexpr Caption toRadar{5, 5, 314, 35, {{{3, 6, "LET'S TAKE A LOOK AT RADAR (F6)"}}}};
// Shown over the radar's last pass. The second line is 38 characters from column 2 and ends at
// pixel 311; one more character would cross the box's edge at 314.
inline constexpr Caption toLog{5, 5, 314, 35, {{{2, 7, "NOT MUCH IS HAPPENING HERE"},
                                                {4, 2, "LET'S READ THE CAPTAIN'S LOG (KEY 'L')"}}}};
// The order follows shownRecords in the tour's log: records 9, 29, 39, 49 and 70. Change the two
// together. This box starts at 0, 0, so the boxes of the next two captions lie within it.
inline constexpr Caption logOrder{0, 0, 314, 50, {{{2, 4, "THE FIRST SHIPS IN THE LOG ARE"},
                                                   {3, 2, "FREIGHTERS, FOLLOWED BY OIL TANKERS,"},
                                                   {4, 8, "TRANSPORTS,PATROL BOATS"},
                                                   {5, 10, " AND  DESTROYERS"}}}};
// Replaces logOrder while the same log page stays up; nothing is redrawn between them.
inline constexpr Caption realShips{5, 5, 314, 50, {{{3, 5, "ALL NAMES AND TONNAGES ARE OF"},
                                                    {4, 3, "SHIPS ACTUALLY SUNK OR DESTROYED BY"},
                                                    {5, 4, "ALLIED FORCES DURING WORLD WAR II"}}}};
// The last caption of the first half: after its 8000 polls the screen is cleared and the control
// room drawn again.
inline constexpr Caption destroyers{5, 5, 314, 50, {{{3, 4, "ALSO ALL OF THE DESTROYERS USED IN"},
                                                     {4, 6, "THIS PROGRAM WERE SUNK BY VURN"},
                                                     {5, 12, "CLASS SUBMARINES"}}}};

// The second half: the enemy, the torpedoes, depth charges and the damage report.
inline constexpr Caption backInControl{5, 5, 314, 40, {{{3, 3, "NOW WE ARE BACK IN THE CONTROL ROOM"},
                                                        {5, 3, "LET'S SEE WHAT THE ENEMY LOOKS LIKE"}}}};
// The keys named must match the game's key card, which gives T for the doors and F8 to fire. The
// tour itself fires nothing.
inline constexpr Caption shooting{5, 5, 314, 40, {{{3, 3, "TO SHOOT A SHIP YOU WOULD PRESS 'T' "},
                                                   {4, 6, "TO OPEN THE TORPEDO DOORS AND    "},
                                                   {5, 11, "THEN F8 TO FIRE"}}}};
// Shown without a wait of its own, so the three tones and the damage lamp follow at once; the
// 10000 polls come after them, with the destroyer still in the window.
inline constexpr Caption depthCharges{5, 5, 314, 40, {{{3, 3, "REMEMBER PATROL CRAFT AND DESTROYERS"},
                                                       {4, 5, "WILL SHOOT AND DROP DEPTH CHARGES"},
                                                       {5, 13, "SO BE CAREFUL"}}}};
// Stands over the control room while the damage lamp is lit, before the report is drawn.
inline constexpr Caption payAttention{5, 5, 314, 40, {{{3, 5, "YOU HAVE TO PAY CLOSE ATTENTION TO"},
                                                       {4, 5, "THE DAMAGE REPORT BECAUSE IF AN"},
                                                       {5, 5, "AREA IS DAMAGED IT CAN'T BE USED"}}}};
// The report is first left uncovered for up to 9000 polls. The torpedo room's damage is reset only
// after this caption. Rows 2 to 5 end at pixel 39, so the box to 40 has no room for a row 6.
inline constexpr Caption damageReport{5, 5, 314, 40, {{{2, 3, "THIS IS THE DAMAGE REPORT (KEY 'R')"},
                                                       {3, 3, "THE AFFECTED AREA IS HIGHLIGHTED"},
                                                       {4, 3, "AND RENDERED USELESS - REFER TO THE"},
                                                       {5, 3, "MANUAL FOR REPAIRS BY THE SUBTENDER"}}}};

}  // namespace vurn::captions

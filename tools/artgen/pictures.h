// Every picture's painter, one family per source file. Each returns a finished
// canvas of the picture's own size; the catalogue (art.h) names and orders them.
#pragma once

#include "tools/artgen/raster.h"

namespace art {

// enemies.cpp: the three ring discs. Enemies stack two of them and the boss all
// three, each turning its own way, so every disc is open line work: a solid disc
// would hide the one beneath. At scale 1 each fits a radius of 80.
void RuneCore(Canvas& canvas, Vec centre, double scale);
void ToothRing(Canvas& canvas, Vec centre, double scale);
void CrownRing(Canvas& canvas, Vec centre, double scale);
Canvas EnemyDisc(int layer);  // 1 inner, 2 middle, 3 outer

// bullets.cpp: enemy bullets by kind (1-6, 11, 12, 21-23, 31-33).
Canvas EnemyBullet(int kind);

// shots.cpp: the player's shots, beams and bomb by file number (1-10).
Canvas PlayerShot(int number);

// craft.cpp
Canvas CraftCore();
Canvas CraftWings();
Canvas Barrier();
Canvas AmpedAura();
Canvas Doll();

// pickups.cpp: pickups by kind (1-3) and the burst spark.
Canvas Pickup(int kind);
Canvas Spark();

// decorations.cpp: backdrop decorations by kind (1-5).
Canvas Decoration(int kind);

// frames.cpp: the frame over the play field and the HUD panel.
Canvas FieldFrame(bool damaged);
Canvas PanelFrame();

// screens.cpp
Canvas TitleScreen();
Canvas PauseScreen();
Canvas ChooseScreen();
Canvas ResultScreen();
// The emblem of the title and the icons: the boss's three discs in one.
void Emblem(Canvas& canvas, Vec centre, double radius);

// icons.cpp: the desktop icon, size x size.
Canvas Icon(int size);

}  // namespace art

// bake_assets ASSETS_FOLDER: makes the game's models, pictures and sounds from the art written in
// code (tools/art/) and writes them as the files the game loads: models/*.glb, pictures/ (atlas
// pages and index.json), sounds/*.wav and music/*.wav. Run by hand when the art code changes;
// the files it writes are committed, and from then on they are what the game shows and plays.
#include <iostream>
#include <string>

#include "bake_assets/ModelBaker.h"
#include "bake_assets/PictureBaker.h"
#include "bake_assets/SoundBaker.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
    std::cerr << "usage: bake_assets ASSETS_FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  std::string error;
  if (!sp::ModelBaker::Bake(folder, error) || !sp::PictureBaker::Bake(folder, error) ||
      !sp::SoundBaker::Bake(folder, error)) {
    std::cerr << "bake_assets: " << error << "\n";
    return 1;
  }
  return 0;
}

// The scenario runner under node (linked with --pre-js). Its program file is this script: asked
// for the running program (/proc/self/exe), the host's file system answers with this script
// rather than with node, so the game finds its files beside it as the native program does
// beside itself (the build folder links the source tree's content/ and assets/).
(function () {
  const fs = require("fs");
  const readlink = fs.readlinkSync;
  fs.readlinkSync = function (path, ...rest) {
    return path === "/proc/self/exe" ? __filename : readlink.call(this, path, ...rest);
  };
})();

// The scenario runner under node (linked with --pre-js): its program file is this script, so the
// game's files are found beside it, as the native program finds them beside itself (the build
// folder links the source tree's content/). A --content-dir on the command line still wins.
if (!process.argv.slice(2).some((a) => a === "--content-dir" || a.startsWith("--content-dir="))) {
  Module["arguments"] = ["--content-dir", require("path").join(__dirname, "content")]
    .concat(process.argv.slice(2));
}

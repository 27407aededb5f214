// Entry point of the strikepoint program (the desktop window and the headless scenario runner).
int main() { return 0; }

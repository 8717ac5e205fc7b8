namespace app {
int Third() { return 3; }
}  // namespace app

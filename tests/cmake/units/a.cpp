namespace app {
namespace {
int Pick(int) { return 2; }
}  // namespace

int First() { return Pick(0); }
}  // namespace app

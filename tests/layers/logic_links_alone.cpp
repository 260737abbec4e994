// Linked with every file of the logic and nothing of the windows: it only has to link, so it does
// nothing when run.
int main() {
    return 0;
}

// Saves the preferences store over and over, as a second running instance
// of the application would; the racing-saves test starts two of these.
// Usage: prefs_save_racer <writer name> <saves>
// The application-data folder comes from XDG_DATA_HOME.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "prefs/prefsclass.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <writer name> <saves>\n", argv[0]);
        return 2;
    }
    const std::string writer = argv[1];
    const int saves = std::atoi(argv[2]);
    // Large enough that a write takes several system calls.
    const std::string padding(64 * 1024, 'p');
    for (int round = 0; round < saves; ++round) {
        PrefsClass prefs("Velmora");
        prefs.Load();
        prefs.Set("writer", writer);
        prefs.Set("round", round);
        prefs.Set("padding", padding);
        if (!prefs.Save()) {
            std::fprintf(stderr, "%s: save %d failed\n", writer.c_str(), round);
            return 1;
        }
    }
    return 0;
}

// Lays out a runnable installation with the demo workplace under the folder given.
#include "install/installation.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: velmoran_make_demo <folder>\n";
        return 2;
    }
    try {
        install::Options options;
        options.root = std::filesystem::absolute(argv[1]);
        options.demo = true;
        install::make_installation(options);
    } catch (const std::exception& error) {
        std::cerr << "velmoran_make_demo: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

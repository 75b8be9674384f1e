// The program's entry: the platform entry runs the application.
#include "app_entry.h"
#include "start_application.h"

int main(int argc, char** argv) {
    return program_entry(argc, argv, start_application());
}

/*
 * Hands the process arguments to app::RunMain and returns its result as exit status.
 */
#include "app/Program.h"

int main(int argc, char** argv)
{
    return app::RunMain(argc, argv);
}

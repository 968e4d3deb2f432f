/*
 * Starts the program and returns its result as exit code.
 */
#include "app/program.h"

int main() { return wexa::RunProgram(); }

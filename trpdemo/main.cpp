// trpdemo ("QM7K Demo"): the transponder reader program.
#include "trpdemo/application.h"

int main(int argc, char** argv) { return trpdemo::run_application(argc, argv); }

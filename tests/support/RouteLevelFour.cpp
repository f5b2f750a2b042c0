#include "LevelRoutes.h"

namespace QuilloTest {

void RouteLevelFour(LevelBot& bot) {
    WaitForTheOpening(bot);

}

}  // namespace QuilloTest

# Empties and recreates the HOME/XDG tree ROOT of one test.
file(REMOVE_RECURSE ${ROOT})
file(MAKE_DIRECTORY ${ROOT}/home ${ROOT}/config ${ROOT}/data ${ROOT}/cache)

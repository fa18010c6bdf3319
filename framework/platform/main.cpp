// Program entry point. Until the game's application object exists the program starts and
// ends at once.
int main(int, char**)
{
	return 0;
}

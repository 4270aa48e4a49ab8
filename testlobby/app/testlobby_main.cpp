// velmarquist-testlobby --port N [--tls CERT KEY] [--websocket]: the test lobby as a program.
// Filled in with the lobby itself.
int main()
{
    return 0;
}

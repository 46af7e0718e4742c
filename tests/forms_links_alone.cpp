// Built only to be linked: the forms library, whole, with Qt and nothing of the model.
int main() { return 0; }

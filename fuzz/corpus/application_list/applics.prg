Toucher   touch  first
LongApplicationName true

   
	Tabbed	arg one
solo

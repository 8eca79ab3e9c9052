# The touch-button base; its classes are registered by registerButtonClasses (buttons/Registration.cpp).
